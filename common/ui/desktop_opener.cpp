#include "common/ui/desktop_opener.h"

#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <csignal>
#include <set>

namespace tarvene::ui {

namespace {

// How long the MIME database may take before the document is handed to the
// launcher without its answer.
constexpr int kQueryPatienceMs = 5000;

// How much of the MIME database's answer is read: its first line, which
// names the application, and never more than this.
constexpr qsizetype kAnswerLimit = 4096;

// Owns the openings still waiting for the desktop and is never destroyed:
// an opening still running when the program ends is left to finish on its
// own (a QProcess that is destroyed kills its process). Each opening deletes
// itself once it has finished.
QObject* Openings() {
    static auto* openings = new QObject();
    return openings;
}

// The process groups of the queries still running. What is left of them when
// the program ends goes with it: a static object is destroyed on return from
// main and on exit().
class QueryGroups {
public:
    ~QueryGroups() {
        for (const pid_t group : groups_) ::kill(-group, SIGKILL);
    }
    void Add(pid_t group) { groups_.insert(group); }
    // Ends the group and everything in it.
    void End(pid_t group) {
        ::kill(-group, SIGKILL);
        groups_.erase(group);
    }

private:
    std::set<pid_t> groups_;
};

QueryGroups& Queries() {
    static QueryGroups queries;
    return queries;
}

class DesktopOpening : public QObject {
public:
    DesktopOpening(QString path, QString mediaType, OpeningDone done)
        : QObject(Openings()),
          path_(std::move(path)),
          mediaType_(std::move(mediaType)),
          done_(std::move(done)) {}

    void Start() {
        const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
        if (xdgMime.isEmpty()) {
            Launch();  // the launcher tells whether it can open it
            return;
        }
        query_ = new QProcess(this);
        query_->setStandardInputFile(QProcess::nullDevice());
        query_->setStandardErrorFile(QProcess::nullDevice());
        // Its own session and so its own process group: the real xdg-mime is
        // a script that runs other programs, and all of them are ended
        // together once the program stops waiting (EndQuery()).
        query_->setChildProcessModifier([] { ::setsid(); });
        connect(query_, &QProcess::started, this, [this] {
            queryGroup_ = query_->processId();
            Queries().Add(queryGroup_);
        });
        // Read as it comes, so that a query that writes without end costs no
        // memory: the answer is complete with its first line.
        connect(query_, &QProcess::readyReadStandardOutput, this, [this] {
            if (!AwaitingQuery()) return;
            answer_ += query_->read(kAnswerLimit - answer_.size());
            if (answer_.contains('\n') || answer_.size() >= kAnswerLimit) {
                // Nothing more is read; whatever still writes to it is ended
                // with its group (Launch()).
                query_->closeReadChannel(QProcess::StandardOutput);
                Answered();
            }
        });
        connect(query_, &QProcess::finished, this, [this](int, QProcess::ExitStatus status) {
            if (!AwaitingQuery()) return;
            if (status == QProcess::NormalExit) {
                answer_ += query_->read(kAnswerLimit - answer_.size());
                Answered();
            } else {
                Launch();
            }
        });
        connect(query_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart && AwaitingQuery()) Launch();
        });
        QTimer::singleShot(kQueryPatienceMs, this, [this] {
            if (AwaitingQuery()) Launch();
        });
        query_->start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mediaType_});
    }

private:
    bool AwaitingQuery() const { return !launched_ && !finished_; }

    // The database has answered. An empty answer does not stop the opening:
    // the launcher has ways of its own (a browser, say) and decides; only
    // when it then fails is no registered application the reason given.
    void Answered() {
        noneRegistered_ = answer_.left(answer_.indexOf('\n')).trimmed().isEmpty();
        Launch();
    }

    // Ends the query and everything it started, whether it is still waited
    // for or has ended and left something running.
    void EndQuery() {
        if (queryGroup_ > 0) Queries().End(queryGroup_);
        queryGroup_ = 0;
    }

    // Hands the document to the launcher; the query, if any, is no longer
    // waited for.
    void Launch() {
        launched_ = true;
        EndQuery();
        const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (xdgOpen.isEmpty()) {
            Finish(QStringLiteral("The desktop's launcher, xdg-open, is not installed."));
            return;
        }
        launcher_ = new QProcess(this);
        launcher_->setStandardInputFile(QProcess::nullDevice());
        // No pipes back to the program: a viewer that writes to them must not
        // fail once the program has ended.
        launcher_->setProcessChannelMode(QProcess::ForwardedChannels);
        // Its own session: a Ctrl+C or hang-up meant for the program does not
        // reach the viewer.
        launcher_->setChildProcessModifier([] { ::setsid(); });
        connect(
            launcher_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
                if (status != QProcess::NormalExit) {
                    Finish(
                        QStringLiteral("The desktop's launcher, xdg-open, stopped unexpectedly."));
                } else if (code != 0 && noneRegistered_) {
                    Finish(QStringLiteral("No application on this computer is registered to "
                                          "open %1 files.")
                               .arg(mediaType_));
                } else if (code != 0) {
                    Finish(QStringLiteral("The desktop's launcher, xdg-open, reported a failure "
                                          "(exit status %1).")
                               .arg(code));
                } else {
                    Finish({});
                }
            });
        connect(launcher_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) {
                Finish(
                    QStringLiteral("The desktop's launcher, xdg-open, could not be started (%1).")
                        .arg(launcher_->errorString()));
            }
        });
        launcher_->start(xdgOpen, {path_});
    }

    void Finish(const QString& error) {
        if (finished_) return;
        finished_ = true;
        deleteLater();
        done_(error);
    }

    QString path_;
    QString mediaType_;
    OpeningDone done_;
    QProcess* query_ = nullptr;
    pid_t queryGroup_ = 0;  // the query's process group, until it is ended
    QProcess* launcher_ = nullptr;
    QByteArray answer_;  // what the MIME database has said so far
    bool noneRegistered_ = false;
    bool launched_ = false;
    bool finished_ = false;
};

}  // namespace

void OpenWithDesktop(const QString& path, const QString& mediaType, OpeningDone done) {
    (new DesktopOpening(path, mediaType, std::move(done)))->Start();
}

}  // namespace tarvene::ui
