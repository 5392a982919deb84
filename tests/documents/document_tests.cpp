// Checks the bytes of the two documents the main window embeds: the Help
// presentation (assets/help.ppt) and the More Information PDF
// (assets/more_information.pdf), both made by tools/make-documents.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "compound_file.h"
#include "presentation.h"

namespace documents {
namespace {

// All three paths hang off the ASSETS_DIR macro.
const std::string kHelp = std::string(ASSETS_DIR) + "/help.ppt";
const std::string kMoreInformation = std::string(ASSETS_DIR) + "/more_information.pdf";
const std::string kBackground = std::string(ASSETS_DIR) + "/background.jpg";

// Reads the whole file as bytes; a file that cannot be opened throws, and the test that asked for
// it fails.
Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Runs a shell command and gives its exit status together with its merged stdout and stderr. The
// status is -1 if the pipe cannot be opened or the command did not exit normally.
std::pair<int, std::string> RunCommand(const std::string& command) {
    std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return {-1, ""};
    std::string output;
    char buffer[4096];
    // Reads until end of file, so the child has finished writing before pclose waits for it.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Width and height are the big-endian words at bytes 16 and 20, inside the IHDR chunk that follows
// the 8-byte signature. Anything that is not a PNG gives {0, 0}, which never matches an expected
// size.
std::pair<std::uint32_t, std::uint32_t> PngSize(const Bytes& png) {
    static const Bytes signature = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (png.size() < 24 || !std::equal(signature.begin(), signature.end(), png.begin())) {
        return {0, 0};
    }
    auto be32 = [&](std::size_t i) {
        return (std::uint32_t{png[i]} << 24) | (std::uint32_t{png[i + 1]} << 16) |
               (std::uint32_t{png[i + 2]} << 8) | png[i + 3];
    };
    return {be32(16), be32(20)};
}

class HelpPresentation : public ::testing::Test {
protected:
    // The presentation is parsed once for the whole suite. A parse failure is kept in error_
    // instead of escaping, so each test fails through SetUp with the reason.
    static void SetUpTestSuite() {
        try {
            file_ = std::make_unique<CompoundFile>(ReadFile(kHelp));
        } catch (const std::exception& e) {
            error_ = e.what();
        }
    }
    static void TearDownTestSuite() { file_.reset(); }
    // The ASSERT stops the test body from running with a null file_.
    void SetUp() override { ASSERT_NE(file_, nullptr) << kHelp << ": " << error_; }

    // value() throws if either stream is missing, which fails the calling test.
    static Presentation Read() {
        return ReadPresentation(file_->Stream("PowerPoint Document").value(),
                                file_->Stream("Current User").value());
    }

    static std::unique_ptr<CompoundFile> file_;
    static std::string error_;
};

std::unique_ptr<CompoundFile> HelpPresentation::file_;
std::string HelpPresentation::error_;

TEST_F(HelpPresentation, IsACompoundFileWithThePresentationStreams) {
    const Bytes bytes = ReadFile(kHelp);
    // Checks the signature on the raw bytes as well, separately from CompoundFile's own check.
    const Bytes signature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    ASSERT_GE(bytes.size(), 512u);
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), bytes.begin()));
    // All three streams must be direct children of the root storage and must not be empty.
    for (const char* name : {"PowerPoint Document", "Current User", "Pictures"}) {
        const auto stream = file_->Stream(name);
        ASSERT_TRUE(stream.has_value()) << "no stream \"" << name << "\" in the root storage";
        EXPECT_FALSE(stream->empty()) << name;
    }
}

TEST_F(HelpPresentation, HoldsTheSevenSlidesWithTheirTextsInOrder) {
    const std::string prepared = "Prepared by the Tarvene Calculator team";
    // One list of paragraphs per slide, in slide order; the first slide has no text at all. Every
    // text box paragraph counts, so a repeated label such as EXIT appears once for each time it
    // occurs.
    const std::vector<std::vector<std::string>> expected = {
        {},
        {"Workplace"},
        {"Tarvene"},
        {"Tarvene per Employee"},
        {"Tarvene per Employee", "Area per Employee", "Top View (Ground)", prepared},
        {"Area per Employee", "EXIT", "EXIT", "EXIT", " NO EXIT", "No Longer than 50ft (16.67m)",
         "No Longer than 200ft", "44inch or minimum 3ft", "EXIT", "NO EXIT", prepared},
        {"End of Help", "Thanks for Joining", "Press \u201CEsc\u201D for Exit"},
    };
    const Presentation p = Read();
    ASSERT_EQ(p.slides.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The message names the slide by its 1-based number.
        EXPECT_EQ(p.slides[i].texts, expected[i]) << "slide " << i + 1;
    }
}

TEST_F(HelpPresentation, IsAFourByThreeOnScreenShowWithoutNotesHiddenSlidesOrMedia) {
    const Presentation p = Read();
    EXPECT_EQ(p.slideWidth, 5760);   // 10 inches of 576 master units
    EXPECT_EQ(p.slideHeight, 4320);  // 7.5 inches
    EXPECT_EQ(p.slideSizeType, 0) << "not sized as an on-screen show";
    EXPECT_EQ(p.firstSlideNumber, 1);
    EXPECT_EQ(p.mediaRecords, 0) << "sound or video in the presentation";
    for (std::size_t i = 0; i < p.slides.size(); ++i) {
        EXPECT_FALSE(p.slides[i].hidden) << "slide " << i + 1;
        EXPECT_EQ(p.slides[i].soundId, 0u) << "slide " << i + 1;
    }
    // Notes pages may exist, but none may carry text.
    for (const Slide& notes : p.notes) EXPECT_TRUE(notes.texts.empty()) << "a notes page has text";
}

// Pictures are compared by content, not by order. The background must appear exactly once, byte
// for byte; every other picture is reduced to its PNG size and sorted first, so a non-PNG drawing
// shows up as {0, 0}.
TEST_F(HelpPresentation, PicturesAreTheWindowBackgroundAndFourDrawings) {
    const std::vector<Picture> pictures = ReadPictures(file_->Stream("Pictures").value());
    const Bytes background = ReadFile(kBackground);
    int backgrounds = 0;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> drawings;
    for (const Picture& picture : pictures) {
        if (picture.data == background) {
            ++backgrounds;
        } else {
            drawings.push_back(PngSize(picture.data));
        }
    }
    EXPECT_EQ(backgrounds, 1) << "assets/background.jpg, byte for byte, on the first slide";
    std::sort(drawings.begin(), drawings.end());
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> expected = {
        {598, 768}, {1024, 768}, {1024, 768}, {1024, 768}};
    EXPECT_EQ(drawings, expected);
}

class MoreInformation : public ::testing::Test {
protected:
    void SetUp() override {
        // command -v exits with 0 only when qpdf is on the path; otherwise every test of this
        // fixture is skipped.
        if (RunCommand("command -v qpdf").first != 0) {
            GTEST_SKIP() << "qpdf is not installed (tools/install-deps installs it)";
        }
    }
    // Runs qpdf on the document and gives what it writes; `output` names
    // where qpdf writes a file ("-": to what it gives).
    static std::string Qpdf(const std::string& options, const std::string& output = "") {
        // The document path is single-quoted for the shell, and output follows it, so "-" makes
        // qpdf write the converted file to standard output, which RunCommand captures.
        const auto [status, text] =
            RunCommand("qpdf " + options + " '" + kMoreInformation + "' " + output);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
        // returning void. The text is returned either way for the caller's own checks.
        EXPECT_EQ(status, 0) << "qpdf " << options << ":\n" << text;
        return text;
    }
};

TEST_F(MoreInformation, IsPdf16WithFourLandscapePagesOf720By540Points) {
    const Bytes bytes = ReadFile(kMoreInformation);
    // The first eight bytes are the header line that names the PDF version.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "%PDF-1.6");
    EXPECT_EQ(Qpdf("--show-npages"), "4\n");

    // Each page object of the decrypted file, as qpdf writes it in QDF form.
    const std::string qdf = Qpdf("--decrypt --qdf --object-streams=disable", "-");
    // Group 1 is the page number and group 2 the page dictionary; the lazy [\s\S]*? stops at the
    // first endobj, so one match covers exactly one object.
    const std::regex page(
        R"(%% Page (\d+)\n%% Original object ID: [^\n]*\n\d+ 0 obj\n([\s\S]*?)endobj)");
    const std::regex box(R"(/MediaBox \[\s*(\S+)\s+(\S+)\s+(\S+)\s+(\S+)\s*\])");
    int pages = 0;
    for (auto it = std::sregex_iterator(qdf.begin(), qdf.end(), page); it != std::sregex_iterator();
         ++it) {
        ++pages;
        const std::string dictionary = (*it)[2];
        std::smatch m;
        ASSERT_TRUE(std::regex_search(dictionary, m, box))
            << "page " << (*it)[1] << " has no MediaBox";
        EXPECT_EQ(std::stod(m[1]), 0) << "page " << (*it)[1];
        EXPECT_EQ(std::stod(m[2]), 0) << "page " << (*it)[1];
        // 720 by 540 points is 10 by 7.5 inches at 72 points per inch, the same 4:3 shape as the
        // help slides.
        EXPECT_EQ(std::stod(m[3]), 720) << "page " << (*it)[1];
        EXPECT_EQ(std::stod(m[4]), 540) << "page " << (*it)[1];
        // With no /Rotate entry, the box alone decides the orientation, so the page stays
        // landscape.
        EXPECT_EQ(dictionary.find("/Rotate"), std::string::npos) << "page " << (*it)[1];
    }
    // The pages found by the regex must agree with qpdf's own page count.
    EXPECT_EQ(pages, 4);
}

TEST_F(MoreInformation, IsProtectedAgainstChangesButOpensWithoutAPassword) {
    // The --check run fails, and Qpdf reports it, if any object cannot be read with the empty
    // password.
    Qpdf("--check");  // reads every object without being given a password
    const std::string encryption = Qpdf("--show-encryption");
    // The standard security handler, revision 4: AES-128, as PDF 1.6 has it.
    EXPECT_NE(encryption.find("R = 4\n"), std::string::npos) << encryption;
    EXPECT_NE(encryption.find("file encryption method: AESv2"), std::string::npos) << encryption;
    // The empty password opens the file as a reader, not as its owner.
    EXPECT_NE(encryption.find("Supplied password is user password"), std::string::npos)
        << encryption;
    // This permission line is how qpdf reports that edits are refused.
    EXPECT_NE(encryption.find("modify anything: not allowed"), std::string::npos) << encryption;
}

}  // namespace
}  // namespace documents
