/*
 * Routes every message through a replaceable sink. When a sink function is set, ShowMessage hands
 * it the raw text and returns at once. Otherwise it builds a plain-text, application-modal box
 * with one OK button and blocks in exec() until the box is closed.
 */
#include "common/ui/message.h"

#include <QMessageBox>
#include <QPushButton>

#include "common/about_message.h"

namespace tarvene::ui {

namespace {
MessageSink& Sink() {
    static MessageSink sink;
    return sink;
}
}  // namespace

void SetMessageSink(MessageSink sink) {
    Sink() = std::move(sink);
}

void ShowMessage(const QString& text) {
    if (Sink()) {
        Sink()(text);
        return;
    }
    QMessageBox box;
    box.setWindowTitle(QString::fromLatin1(AppTitle));
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    // Line breaks are stored as CR LF; the box wants plain LF.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    box.setText(shown);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void ShowAboutMessage() {
    ShowMessage(QString::fromStdString(AboutMessage()));
}

}  // namespace tarvene::ui
