/*
 * Builds the About text as one string: four fixed lines joined by CR LF pairs, rebuilt on each
 * call with no input and no state.
 */
#include "common/about_message.h"

namespace tarvene {

std::string AboutMessage() {
    std::string text = "Tarvene Calculator is freeware: you may use and share it free of charge.";
    text += "\r\n";
    text +=
        "Open the Help with a presentation program and the More Information with a PDF reader. "
        "For questions and suggestions, contact the Tarvene Calculator team:";
    text += "\r\n";
    text += "Mail: tarvene.calculator@example.com";
    text += "\r\n";
    text += "Mobile: 07700 900123, 07700 900456";
    return text;
}

}  // namespace tarvene
