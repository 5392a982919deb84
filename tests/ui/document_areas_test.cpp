// The Help and More Information areas of the main window: what they show,
// focus, and opening their documents: the folder they are written to, and the
// desktop's tools (stand-ins on PATH) that open them.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <csignal>
#include <memory>

#include "common/ui/document_container.h"
#include "common/ui/document_folder.h"
#include "main_window/form1.h"
#include "ui_test_support.h"

using namespace tarvene;
using test::Find;

namespace {

struct OpenCall {
    QString path;
    QString mediaType;
    QByteArray bytes;
    QFileDevice::Permissions filePermissions;
    QFileDevice::Permissions folderPermissions;
};

QByteArray AssetBytes(const char* name) {
    QFile file(QStringLiteral(ASSETS_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", name);
    return file.readAll();
}

// Sets an environment variable for one test and puts it back afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnvironment() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether a process is still running (one that has ended and waits for its
// parent to collect it is not).
bool IsRunning(pid_t pid) {
    const QByteArray stat = ReadFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype name = stat.lastIndexOf(')');  // the state follows the name
    return name >= 0 && stat.size() > name + 2 && stat[name + 2] != 'Z';
}

// Every file under `dir` with its contents, by relative path.
QMap<QString, QByteArray> Contents(const QString& dir) {
    QMap<QString, QByteArray> contents;
    const QDir root(dir);
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        contents[root.relativeFilePath(path)] =
            file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<dir>");
    }
    return contents;
}

// The highest resident memory of this process so far, in kilobytes.
long PeakMemoryKb() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Stand-ins for the desktop's xdg-mime and xdg-open, alone on PATH. Each is
// a shell script body, or empty for a tool that is not installed; @DIR@ in it
// stands for the stand-ins' own folder. xdg-open leaves the file it was given
// in `opened`.
class FakeDesktop {
public:
    FakeDesktop(const QByteArray& xdgMime, const QByteArray& xdgOpen) {
        Write("xdg-mime", xdgMime);
        Write("xdg-open",
              xdgOpen.isEmpty() ? xdgOpen : "printf '%s' \"$1\" > @DIR@/opened\n" + xdgOpen);
        path_ = std::make_unique<ScopedEnvironment>("PATH", QFile::encodeName(dir_.path()));
    }

    // What xdg-open was given, once it has run.
    QString Opened() const { return QString::fromUtf8(ReadFile(dir_.filePath("opened"))); }

    // A file the stand-ins wrote in their folder.
    QByteArray Written(const char* name) const {
        return ReadFile(dir_.filePath(QLatin1String(name)));
    }

private:
    void Write(const char* name, QByteArray body) {
        if (body.isEmpty()) return;
        body.replace("@DIR@", "'" + QFile::encodeName(dir_.path()) + "'");
        QFile file(dir_.filePath(QLatin1String(name)));
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\nPATH=/usr/bin:/bin\n" + body + "\n");
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ExeOwner);
    }

    QTemporaryDir dir_;
    std::unique_ptr<ScopedEnvironment> path_;
};

}  // namespace

class DocumentAreasTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1> window_;
    std::unique_ptr<test::MessageRecorder> messages_;
    QList<OpenCall> opened_;
    QString openerAnswer_;

    ui::DocumentContainer* Area(const char* name) {
        return Find<ui::DocumentContainer>(window_.get(), name);
    }

private slots:
    void init() {
        opened_.clear();
        openerAnswer_.clear();
        ui::SetDocumentOpener(
            [this](const QString& path, const QString& mediaType, ui::OpeningDone done) {
                QFile file(path);
                file.open(QIODevice::ReadOnly);
                opened_.append({path, mediaType, file.readAll(), QFileInfo(path).permissions(),
                                QFileInfo(QFileInfo(path).absolutePath()).permissions()});
                done(openerAnswer_);
            });
        messages_ = std::make_unique<test::MessageRecorder>();
        window_ = test::StartMainWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    void cleanup() {
        test::StopMainWindow(window_);
        messages_.reset();
        ui::SetDocumentOpener({});
    }

    void areasLieOverTheirLabelsWithTheirClasses() {
        QCOMPARE(Area("OLE2")->geometry(), Find<QWidget>(window_.get(), "Label14_10")->geometry());
        QCOMPARE(Area("OLE1")->geometry(), Find<QWidget>(window_.get(), "Label14_9")->geometry());
        QCOMPARE(Area("OLE2")->ClassName(), QString("PowerPoint.Show.8"));
        QCOMPARE(Area("OLE1")->ClassName(), QString("AcroExch.Document.7"));
        // The areas, not the labels, take the mouse there.
        const QPoint inHelp = Area("OLE2")->geometry().center();
        QCOMPARE(window_->childAt(inHelp), static_cast<QWidget*>(Area("OLE2")));
        QCOMPARE(window_->childAt(Area("OLE1")->geometry().center()),
                 static_cast<QWidget*>(Area("OLE1")));
    }

    void doubleClickOpensTheEmbeddedDocument_data() {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("asset");
        QTest::addColumn<QString>("mediaType");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("Help") << "OLE2"
                              << "help.ppt"
                              << "application/vnd.ms-powerpoint"
                              << "pps";
        QTest::newRow("More Information") << "OLE1"
                                          << "more_information.pdf"
                                          << "application/pdf"
                                          << "pdf";
    }

    void doubleClickOpensTheEmbeddedDocument() {
        QFETCH(QString, area);
        QFETCH(QString, asset);
        QFETCH(QString, mediaType);
        QFETCH(QString, suffix);
        ui::DocumentContainer* container = Area(qPrintable(area));
        QTest::mouseDClick(container, Qt::LeftButton);
        QCOMPARE(opened_.size(), 1);
        const OpenCall call = opened_.first();
        QCOMPARE(call.mediaType, mediaType);
        QCOMPARE(QFileInfo(call.path).suffix(), suffix);
        QVERIFY(call.bytes == AssetBytes(qPrintable(asset)));
        // Readable by the user alone, and writable by nobody: a viewer opens
        // it read-only and the user saves changes elsewhere.
        QCOMPARE(call.filePermissions &
                     (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOwner |
                      QFileDevice::WriteGroup | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        QCOMPARE(call.folderPermissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                           QFileDevice::ExeGroup | QFileDevice::ExeOther),
                 QFileDevice::Permissions());
        QVERIFY(messages_->messages.isEmpty());

        // Every further double click opens it again; the window stays usable.
        QTest::mouseDClick(container, Qt::LeftButton);
        QCOMPARE(opened_.size(), 2);
        QVERIFY(window_->isEnabled());

        // The document stays for a viewer that is still starting when the
        // window goes; the folder goes when the program ends.
        window_.reset();
        QVERIFY(QFileInfo::exists(call.path));
    }

    void documentsShareOneFolderMadeAgainWhenItHasGone() {
        QTest::mouseDClick(Area("OLE2"), Qt::LeftButton);
        QTest::mouseDClick(Area("OLE1"), Qt::LeftButton);
        QCOMPARE(opened_.size(), 2);
        const QString folder = QFileInfo(opened_[0].path).absolutePath();
        QCOMPARE(QFileInfo(opened_[1].path).absolutePath(), folder);

        QVERIFY(QDir(folder).removeRecursively());  // a temp cleaner, a user
        QTest::mouseDClick(Area("OLE1"), Qt::LeftButton);
        QCOMPARE(opened_.size(), 3);
        QVERIFY(opened_[2].bytes == AssetBytes("more_information.pdf"));
        QVERIFY(QFileInfo(opened_[2].path).absolutePath() != folder);
        QVERIFY(messages_->messages.isEmpty());
    }

    // The temporary directory is shared: what stands at the folder's path
    // when the folder is removed (at the end of the run) may no longer be
    // the folder the program made. Only that folder and what the program
    // wrote in it ever go.
    void removalTakesOnlyWhatTheProgramMade_data() {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("openAgain");  // before the removal
        QTest::newRow("a file of the user's in the folder") << "file in folder" << true;
        QTest::newRow("a link to a data folder at its path") << "link" << false;
        QTest::newRow("a new folder of the user's at its path") << "folder" << true;
        QTest::newRow("another user's folder at its path") << "other user's folder" << false;
    }

    void removalTakesOnlyWhatTheProgramMade() {
        QFETCH(QString, planted);
        QFETCH(bool, openAgain);
        if (planted == "other user's folder" && geteuid() != 0) {
            QSKIP("only root can make a folder of another user's");
        }
        QTemporaryDir data;
        WriteFile(data.filePath("a.txt"), "a");
        QVERIFY(QDir(data.path()).mkdir("sub"));
        WriteFile(data.filePath("sub/b.txt"), "b");
        const auto dataBefore = Contents(data.path());

        QTest::mouseDClick(Area("OLE2"), Qt::LeftButton);
        QCOMPARE(opened_.size(), 1);
        const QString folder = QFileInfo(opened_[0].path).absolutePath();
        if (planted == "file in folder") {
            WriteFile(folder + "/keep", "mine");
        } else {
            QVERIFY(QDir(folder).removeRecursively());
            if (planted == "link") {
                QVERIFY(QFile::link(data.path(), folder));
            } else {
                QVERIFY(QDir().mkdir(folder));
                WriteFile(folder + "/keep", "mine");
                if (planted == "other user's folder") {
                    QCOMPARE(chown(QFile::encodeName(folder + "/keep").constData(), 65534, 65534),
                             0);
                    QCOMPARE(chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
                }
            }
        }
        const auto plantedBefore = Contents(folder);

        if (openAgain) {
            // Into the program's own folder; never into what stands in its place.
            QTest::mouseDClick(Area("OLE1"), Qt::LeftButton);
            QCOMPARE(opened_.size(), 2);
            QCOMPARE(QFileInfo(opened_[1].path).absolutePath() == folder,
                     planted == "file in folder");
        }

        ui::DocumentFolder::Remove();
        if (planted == "file in folder") {
            // The program's files go; the user's file and so its folder stay.
            QCOMPARE(Contents(folder), (QMap<QString, QByteArray>{{"keep", "mine"}}));
        } else {
            QCOMPARE(Contents(folder), plantedBefore);
            QCOMPARE(QFileInfo(folder).isSymLink(), planted == "link");
            if (openAgain) QVERIFY(!QFileInfo::exists(opened_[1].path));  // the new one went
        }
        QCOMPARE(Contents(data.path()), dataBefore);
        if (QFileInfo(folder).isSymLink()) {
            QVERIFY(QFile::remove(folder));
        } else {
            QVERIFY(QDir(folder).removeRecursively());
        }
        QVERIFY(messages_->messages.isEmpty());
    }

    // A viewer or the user may change a copy the program handed out: in
    // place, or by saving an edited file under its name. From then on it is
    // the user's: never written over, never removed, and its folder stays.
    void changedCopyIsTheUsers_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("openAgain");  // before the end of the run
        QTest::newRow("appended in place") << "append" << false;
        QTest::newRow("appended in place, opened again") << "append" << true;
        QTest::newRow("same size, other bytes, opened again") << "overwrite" << true;
        QTest::newRow("edited copy saved over it") << "replace" << false;
        QTest::newRow("edited copy saved over it, opened again") << "replace" << true;
    }

    void changedCopyIsTheUsers() {
        QFETCH(QString, change);
        QFETCH(bool, openAgain);
        const QByteArray help = AssetBytes("help.ppt");
        QTest::mouseDClick(Area("OLE2"), Qt::LeftButton);
        QTest::mouseDClick(Area("OLE1"), Qt::LeftButton);  // beside it
        QCOMPARE(opened_.size(), 2);
        const QString path = opened_[0].path;
        const QString folder = QFileInfo(path).absolutePath();

        QByteArray changed = help;
        if (change == "replace") {
            changed += "edited";
            WriteFile(folder + "/edited", changed);
            QCOMPARE(rename(QFile::encodeName(folder + "/edited").constData(),
                            QFile::encodeName(path).constData()),
                     0);
        } else {
            QCOMPARE(chmod(QFile::encodeName(path).constData(), 0600), 0);
            QFile file(path);
            QVERIFY(file.open(change == "append" ? QIODevice::Append : QIODevice::ReadWrite));
            if (change == "append") {
                changed += "edited";
                QCOMPARE(file.write("edited"), 6);
            } else {
                changed[1000] = static_cast<char>(~changed[1000]);
                QVERIFY(file.seek(1000));
                QCOMPARE(file.write(changed.mid(1000, 1)), 1);
            }
        }

        if (openAgain) {
            // A complete copy, in another folder; the changed one stays as it is.
            QTest::mouseDClick(Area("OLE2"), Qt::LeftButton);
            QCOMPARE(opened_.size(), 3);
            QVERIFY(opened_[2].bytes == help);
            QVERIFY(QFileInfo(opened_[2].path).absolutePath() != folder);
            QVERIFY(ReadFile(path) == changed);
        }

        ui::DocumentFolder::Remove();
        // The program's own files went; the user's copy and its folder stay.
        QCOMPARE(Contents(folder), (QMap<QString, QByteArray>{{"Tarvene Help.pps", changed}}));
        if (openAgain) QVERIFY(!QFileInfo::exists(QFileInfo(opened_[2].path).absolutePath()));
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(messages_->messages.isEmpty());
    }

    // Folders of runs that were killed, or cut short while they removed
    // their folder: what still holds what the program wrote goes (the lock
    // last), what does not stays with its folder. (Whole folders of killed
    // runs are checked on the real program, tests/real_window.)
    void leftBehindFolderLosesOnlyWhatIsAsWritten_data() {
        QTest::addColumn<QStringList>("files");  // beside a free lock
        QTest::addColumn<QStringList>("left");
        const QString help = "Tarvene Help.pps";
        const QString more = "Tarvene More Information.pdf";
        QTest::newRow("a document being written")
            << QStringList{"." + help + ".new"} << QStringList{};
        QTest::newRow("one document changed")
            << QStringList{help, more + " changed"} << QStringList{more};
        QTest::newRow("a document grown") << QStringList{help + " grown"} << QStringList{help};
        QTest::newRow("a part that is not the document's start")
            << QStringList{"." + help + ".new changed"} << QStringList{"." + help + ".new"};
    }

    void leftBehindFolderLosesOnlyWhatIsAsWritten() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, left);
        const QMap<QString, QByteArray> assets = {
            {"Tarvene Help.pps", AssetBytes("help.ppt")},
            {".Tarvene Help.pps.new", AssetBytes("help.ppt").left(70000)},
            {"Tarvene More Information.pdf", AssetBytes("more_information.pdf")}};
        QTemporaryDir tmp;
        const ScopedEnvironment environment("TMPDIR", QFile::encodeName(tmp.path()));
        const QString folder = tmp.filePath("tarvene-Kil1ed");
        QVERIFY(QDir().mkdir(folder));
        WriteFile(folder + "/.lock", {});
        QMap<QString, QByteArray> expected;
        for (const QString& file : files) {
            // A name, and how its bytes differ from the program's, if they do.
            QString name = file;
            const bool changed = name.endsWith(" changed");
            const bool grown = name.endsWith(" grown");
            name.chop(changed ? 8 : grown ? 6 : 0);
            QByteArray bytes = assets.value(name);
            if (changed) bytes[bytes.size() / 2] = static_cast<char>(~bytes[bytes.size() / 2]);
            if (grown) bytes += '\n';
            WriteFile(folder + "/" + name, bytes);
            if (left.contains(name)) expected[name] = bytes;
        }
        ui::DocumentFolder::RemoveLeftBehind(Form1::FolderDocuments());
        if (left.isEmpty()) {
            QVERIFY(!QFileInfo::exists(folder));
        } else {
            QCOMPARE(Contents(folder), expected);
        }
    }

    // A full disk, or a file size limit, stores only part of a document: the
    // opening fails with the reason, and an earlier complete copy stays.
    void documentThatCannotBeStoredWholeIsNotOpened() {
        const QByteArray help = AssetBytes("help.ppt");
        QTest::mouseDClick(Area("OLE2"), Qt::LeftButton);
        QCOMPARE(opened_.size(), 1);
        const QString path = opened_[0].path;

        struct rlimit limit {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        const struct rlimit saved = limit;
        limit.rlim_cur = 600 * 1024;  // writes past it come back short
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        QTest::mouseDClick(Area("OLE2"), Qt::LeftButton);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(opened_.size(), 1);  // nothing handed to the viewer
        QCOMPARE(messages_->messages,
                 QStringList{"The Help document could not be opened: it could not be written "
                             "to a temporary folder (File too large)."});
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QVERIFY(earlier.readAll() == help);
        QCOMPARE(QDir(QFileInfo(path).absolutePath())
                     .entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{".lock", "Tarvene Help.pps"}));

        // With room again it opens.
        QTest::mouseDClick(Area("OLE2"), Qt::LeftButton);
        QCOMPARE(opened_.size(), 2);
        QVERIFY(opened_[1].bytes == help);
    }

    void unusableTemporaryDirectoryFallsBackToTmp_data() {
        QTest::addColumn<QByteArray>("tmpdir");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("missing") << QByteArray("/nonexistent-tarvene-test/tmp");
        QTest::newRow("a file") << QByteArray("/dev/null");
    }

    void unusableTemporaryDirectoryFallsBackToTmp() {
        QFETCH(QByteArray, tmpdir);
        ui::DocumentFolder::Remove();  // the next opening makes the folder
        const ScopedEnvironment environment("TMPDIR", tmpdir);
        QTest::mouseDClick(Area("OLE2"), Qt::LeftButton);
        QCOMPARE(opened_.size(), 1);
        QVERIFY2(opened_[0].path.startsWith("/tmp/tarvene-"), qPrintable(opened_[0].path));
        QVERIFY(opened_[0].bytes == AssetBytes("help.ppt"));
        ui::DocumentFolder::Remove();
    }

    void desktopToolsOpenTheDocumentOrSayWhyNot_data() {
        QTest::addColumn<QByteArray>("xdgMime");
        QTest::addColumn<QByteArray>("xdgOpen");
        QTest::addColumn<bool>("launched");
        QTest::addColumn<QString>("message");
        QTest::newRow("opened") << QByteArray("echo viewer.desktop") << QByteArray("exit 0") << true
                                << QString();
        // Nothing registered: the launcher still decides (it may use a browser).
        QTest::newRow("none registered, launcher opens")
            << QByteArray("exit 0") << QByteArray("exit 0") << true << QString();
        QTest::newRow("none registered, launcher fails")
            << QByteArray("exit 0") << QByteArray("exit 3") << true
            << "The More Information document could not be opened. No application on this "
               "computer is registered to open application/pdf files.";
        QTest::newRow("launcher fails")
            << QByteArray("echo viewer.desktop") << QByteArray("exit 4") << true
            << "The More Information document could not be opened. The desktop's launcher, "
               "xdg-open, reported a failure (exit status 4).";
        QTest::newRow("launcher crashes")
            << QByteArray("echo viewer.desktop") << QByteArray("kill -SEGV $$") << true
            << "The More Information document could not be opened. The desktop's launcher, "
               "xdg-open, stopped unexpectedly.";
        QTest::newRow("no MIME query, launcher fails")
            << QByteArray() << QByteArray("exit 3") << true
            << "The More Information document could not be opened. The desktop's launcher, "
               "xdg-open, reported a failure (exit status 3).";
        QTest::newRow("no desktop tools")
            << QByteArray() << QByteArray() << false
            << "The More Information document could not be opened. The desktop's launcher, "
               "xdg-open, is not installed.";
    }

    void desktopToolsOpenTheDocumentOrSayWhyNot() {
        QFETCH(QByteArray, xdgMime);
        QFETCH(QByteArray, xdgOpen);
        QFETCH(bool, launched);
        QFETCH(QString, message);
        ui::SetDocumentOpener({});
        const FakeDesktop desktop(xdgMime, xdgOpen);
        QTest::mouseDClick(Area("OLE1"), Qt::LeftButton);
        if (message.isEmpty()) {
            QTRY_VERIFY(!desktop.Opened().isEmpty());
            QTest::qWait(200);  // no message follows
            QVERIFY(messages_->messages.isEmpty());
        } else {
            QTRY_COMPARE(messages_->messages, QStringList{message});
        }
        if (launched) {
            QVERIFY(desktop.Opened().endsWith("/Tarvene More Information.pdf"));
            QVERIFY(QFile(desktop.Opened()).open(QIODevice::ReadOnly));
        } else {
            QVERIFY(desktop.Opened().isEmpty());
        }
    }

    void slowDesktopKeepsTheWindowsResponsive_data() {
        QTest::addColumn<QByteArray>("xdgMime");
        QTest::addColumn<int>("atMostMs");
        // A query that answers late, and one that never does: after five
        // seconds the launcher gets the document without the answer.
        QTest::newRow("slow query") << QByteArray("sleep 2; echo viewer.desktop") << 4000;
        QTest::newRow("hanging query") << QByteArray("exec sleep 60") << 8000;
        // One that writes without end: its first line is the answer.
        QTest::newRow("endless query") << QByteArray("yes viewer.desktop") << 2500;
    }

    void slowDesktopKeepsTheWindowsResponsive() {
        QFETCH(QByteArray, xdgMime);
        QFETCH(int, atMostMs);
        ui::SetDocumentOpener({});
        const FakeDesktop desktop(xdgMime, "exit 0");
        const long peakBefore = PeakMemoryKb();
        QElapsedTimer clock;
        clock.start();
        QTest::mouseDClick(Area("OLE2"), Qt::LeftButton);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        // Meanwhile the windows take input.
        QTest::mouseClick(Find<QWidget>(window_.get(), "Label19"), Qt::LeftButton);
        QVERIFY(window_->EmployeeWindow());
        QTRY_VERIFY_WITH_TIMEOUT(!desktop.Opened().isEmpty(), atMostMs);
        QVERIFY(desktop.Opened().endsWith("/Tarvene Help.pps"));
        QVERIFY(messages_->messages.isEmpty());
        // The answer is read as it comes, not gathered without limit.
        QVERIFY2(PeakMemoryKb() - peakBefore < 64 * 1024,
                 qPrintable(QString::number(PeakMemoryKb() - peakBefore)));
    }

    // The real xdg-mime is a script that runs other programs. Whatever the
    // query started ends with it once the program stops waiting for it.
    void queryLeavesNoProcessBehind_data() {
        QTest::addColumn<QByteArray>("xdgMime");
        QTest::newRow("hangs in a child") << QByteArray("sleep 300 & echo $! > @DIR@/child; wait");
        QTest::newRow("answers, then waits for a child")
            << QByteArray("sleep 300 & echo $! > @DIR@/child; echo viewer.desktop; wait");
        QTest::newRow("answers and leaves a child running")
            << QByteArray("sleep 300 >/dev/null & echo $! > @DIR@/child; echo viewer.desktop");
    }

    void queryLeavesNoProcessBehind() {
        QFETCH(QByteArray, xdgMime);
        ui::SetDocumentOpener({});
        const FakeDesktop desktop(xdgMime, "exit 0");
        QTest::mouseDClick(Area("OLE2"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!desktop.Opened().isEmpty(), 8000);
        const pid_t child = desktop.Written("child").trimmed().toInt();
        QVERIFY(child > 0);
        const auto endChild = qScopeGuard([child] { ::kill(child, SIGKILL); });
        QTRY_VERIFY_WITH_TIMEOUT(!IsRunning(child), 2000);
        QVERIFY(messages_->messages.isEmpty());
    }

    void singleClickFocusAndKeysOpenNothing() {
        for (const char* name : {"OLE1", "OLE2"}) {
            QTest::mouseClick(Area(name), Qt::LeftButton);
            Area(name)->setFocus();
            QTest::keyClick(Area(name), Qt::Key_Return);
            QTest::keyClick(Area(name), Qt::Key_Space);
        }
        QVERIFY(opened_.isEmpty());
        QVERIFY(messages_->messages.isEmpty());  // and never the About message
    }

    void tabGoesFromTheButtonToBothAreasAndBack() {
        Find<QWidget>(window_.get(), "Command1")->setFocus();
        QStringList visited;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{"OLE1", "OLE2", "Text1"}));
        QVERIFY(opened_.isEmpty());
    }

    void helpShowsItsPictureAndMoreInformationItsLabel() {
        const QImage shot = window_->grab().toImage();
        const QRect help = Area("OLE2")->geometry();
        const QRect more = Area("OLE1")->geometry();
        // Help: the top-left strip of the first slide, which is the background
        // picture stretched over 480 x 360 pixels (7200 x 5400 twips).
        const QImage slide = QImage(QStringLiteral(ASSETS_DIR "/background.jpg"))
                                 .scaled(480, 360, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (int x : {10, help.width() / 2, help.width() - 10}) {
            const QColor seen = shot.pixelColor(help.left() + x, help.top() + 10);
            const QColor expected = slide.pixelColor(x, 10);
            QVERIFY2(qAbs(seen.red() - expected.red()) < 16 &&
                         qAbs(seen.green() - expected.green()) < 16 &&
                         qAbs(seen.blue() - expected.blue()) < 16,
                     qPrintable(seen.name() + " " + expected.name()));
        }
        QVERIFY(shot.pixelColor(help.left() + 10, help.top() + 10).lightness() < 60);
        // More Information: the light-green label with its text shows through.
        int green = 0;
        int dark = 0;
        for (int x = more.left() + 2; x < more.right() - 2; ++x) {
            if (shot.pixelColor(x, more.top() + 3) == QColor(0x80, 0xFF, 0x80)) ++green;
            if (shot.pixelColor(x, more.top() + 12).lightness() < 60) ++dark;
        }
        QVERIFY(green > more.width() * 9 / 10);
        QVERIFY(dark > 0);
    }

    void failedOpeningIsReportedAndTheProgramGoesOn() {
        openerAnswer_ =
            "No application on this computer is registered to open application/pdf files.";
        QTest::mouseDClick(Area("OLE1"), Qt::LeftButton);
        QCOMPARE(messages_->messages.size(), 1);
        QVERIFY(messages_->messages[0].contains("More Information"));
        QVERIFY(messages_->messages[0].contains("application/pdf"));

        openerAnswer_.clear();
        QTest::mouseDClick(Area("OLE2"), Qt::LeftButton);
        QCOMPARE(opened_.size(), 2);
        QCOMPARE(messages_->messages.size(), 1);
    }
};

TARVENE_WINDOW_TEST_MAIN(DocumentAreasTest)
#include "document_areas_test.moc"
