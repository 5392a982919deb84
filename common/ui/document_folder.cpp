#include "common/ui/document_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace tarvene::ui {

namespace {

// QTemporaryDir puts six random characters in place of the X's.
const char* const kNameTemplate = "/tarvene-XXXXXX";
const char* const kNamePattern = "tarvene-??????";
const char* const kLockName = "/.lock";
const char* const kNewLockName = "/.lock.new";

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

// A directory itself (not a link to one) that belongs to this user.
bool IsOwnDirectory(const QString& path) {
    struct stat info {};
    return ::lstat(Native(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid();
}

bool IsWritableDirectory(const QString& path) {
    if (path.isEmpty()) return false;
    struct stat info {};
    const QByteArray native = Native(path);
    return ::stat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           ::access(native.constData(), W_OK | X_OK) == 0;
}

// Locks the folder for this run. The lock file is made and locked under
// another name and then renamed, so no other run ever finds it unlocked while
// this one lives. Without a lock the folder is simply never judged left behind.
int TakeLock(const QString& folder) {
    const QByteArray fresh = Native(folder + QLatin1String(kNewLockName));
    const int fd = ::open(fresh.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                          S_IRUSR | S_IWUSR);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
        ::rename(fresh.constData(), Native(folder + QLatin1String(kLockName)).constData()) != 0) {
        ::close(fd);
        ::unlink(fresh.constData());
        return -1;
    }
    return fd;
}

// The folder of this run, removed with its contents when the program ends:
// a static object is destroyed on return from main and on exit().
class RunFolder {
public:
    ~RunFolder() { Clear(); }

    QTemporaryDir* dir() const { return dir_.get(); }

    // Takes a new folder; the old one has been cleared.
    void Set(std::unique_ptr<QTemporaryDir> dir) {
        dir_ = std::move(dir);
        lock_ = TakeLock(dir_->path());
    }

    // Forgets the folder; removes it unless `remove` is false.
    void Clear(bool remove = true) {
        if (dir_ && !remove) dir_->setAutoRemove(false);
        dir_.reset();
        if (lock_ >= 0) ::close(lock_);
        lock_ = -1;
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    int lock_ = -1;
};

RunFolder& Current() {
    static RunFolder folder;
    return folder;
}

}  // namespace

QString DocumentFolder::Path(QString* error) {
    RunFolder& folder = Current();
    if (folder.dir()) {
        if (IsOwnDirectory(folder.dir()->path())) return folder.dir()->path();
        // Gone, or something else stands at its path now: leave that alone.
        folder.Clear(false);
    }
    const QString base = TemporaryDirectory();
    if (base.isEmpty()) {
        *error = QStringLiteral("there is no writable temporary directory");
        return {};
    }
    auto dir = std::make_unique<QTemporaryDir>(base + QLatin1String(kNameTemplate));
    if (!dir->isValid()) {
        *error = dir->errorString();
        return {};
    }
    folder.Set(std::move(dir));
    return folder.dir()->path();
}

QString DocumentFolder::TemporaryDirectory() {
    // QDir::tempPath() is empty when TMPDIR names a directory that does not exist.
    const QString named = QDir::tempPath();
    if (IsWritableDirectory(named)) return named;
    const QString fallback = QStringLiteral("/tmp");
    return IsWritableDirectory(fallback) ? fallback : QString();
}

void DocumentFolder::RemoveLeftBehind() {
    const QString base = TemporaryDirectory();
    if (base.isEmpty()) return;
    const QTemporaryDir* own = Current().dir();
    const QStringList names =
        QDir(base).entryList({QLatin1String(kNamePattern)},
                             QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& name : names) {
        const QString path = base + QLatin1Char('/') + name;
        if ((own && path == own->path()) || !IsOwnDirectory(path)) continue;
        const int fd = ::open(Native(path + QLatin1String(kLockName)).constData(),
                              O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        // The lock is free only when the run that made the folder has ended.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) QDir(path).removeRecursively();
        ::close(fd);
    }
}

void DocumentFolder::Remove() {
    Current().Clear();
}

}  // namespace tarvene::ui
