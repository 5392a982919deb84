#include "common/ui/document_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tarvene::ui {

namespace {

constexpr std::string_view kNamePrefix = "tarvene-";
constexpr std::string_view kNameCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr size_t kRandomLength = 6;
const char* const kLockName = ".lock";
const char* const kNewLockName = ".lock.new";

std::string Native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString ErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// A file descriptor, closed with its owner.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { Reset(); }
    Descriptor(Descriptor&& other) noexcept : fd_(other.Release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            Reset();
            fd_ = other.Release();
        }
        return *this;
    }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void Reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

// Which file a name or descriptor stands for.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const Identity&) const = default;
};

Identity IdentityOf(const struct stat& info) {
    return {info.st_dev, info.st_ino};
}

// What `name` in the directory `dir` is, without following a link.
bool Look(int dir, const std::string& name, struct stat* info) {
    return ::fstatat(dir, name.c_str(), info, AT_SYMLINK_NOFOLLOW) == 0;
}

// Whether `name` in `dir` is still the very file `identity` (of the given
// type, not a link to one).
bool IsStill(int dir, const std::string& name, const Identity& identity, mode_t type) {
    struct stat info {};
    return Look(dir, name, &info) && (info.st_mode & S_IFMT) == type &&
           IdentityOf(info) == identity;
}

// The names in a directory, "." and ".." left out.
bool Entries(int dir, std::vector<std::string>* names) {
    const int listing = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return false;
    DIR* stream = ::fdopendir(listing);
    if (!stream) {
        ::close(listing);
        return false;
    }
    while (const struct dirent* entry = ::readdir(stream)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names->emplace_back(name);
    }
    ::closedir(stream);
    return true;
}

// Whether a name is one the program gives its folders: the prefix and six
// letters or digits, exactly as MakeName() draws them.
bool IsFolderName(std::string_view name) {
    if (name.size() != kNamePrefix.size() + kRandomLength || !name.starts_with(kNamePrefix)) {
        return false;
    }
    for (const char c : name.substr(kNamePrefix.size())) {
        if (kNameCharacters.find(c) == std::string_view::npos) return false;
    }
    return true;
}

std::string MakeName() {
    std::random_device random;
    std::uniform_int_distribution<size_t> pick(0, kNameCharacters.size() - 1);
    std::string name(kNamePrefix);
    for (size_t i = 0; i < kRandomLength; ++i) name += kNameCharacters[pick(random)];
    return name;
}

// The name under which a document is written before it replaces its earlier
// copy.
std::string PartialName(const std::string& fileName) {
    return "." + fileName + ".new";
}

// Writes all of `bytes`; a write that stores fewer bytes than asked is tried
// again with the rest, which tells why no more can be stored.
bool WriteAll(int fd, const QByteArray& bytes, QString* error) {
    const char* data = bytes.constData();
    size_t left = static_cast<size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            *error = ErrorText(errno);
            return false;
        }
        if (written == 0) {
            *error = QStringLiteral("no more of it could be stored");
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// A file the program wrote: which file it is and the bytes it was written
// with. A document still being written when its run was killed holds only
// the start of them.
struct Written {
    Identity identity;
    QByteArray bytes;
    bool partial = false;  // any leading part of `bytes` is what was written
};

// The files of a folder, by name.
using Files = std::map<std::string, Written>;

// Whether `name` in `dir` is still the file `written` and holds exactly what
// the program wrote into it. Anything else (a copy a viewer or the user has
// changed, in place or by saving another file under its name) is the user's.
// Never waits for what stands there.
bool HoldsWhatWasWritten(int dir, const std::string& name, const Written& written) {
    const Descriptor file(
        ::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (!file.valid() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        IdentityOf(info) != written.identity) {
        return false;
    }
    const auto expected = static_cast<off_t>(written.bytes.size());
    if (written.partial ? info.st_size > expected : info.st_size != expected) return false;
    std::vector<char> buffer(64 * 1024);
    off_t at = 0;
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        if (got > expected - at || std::memcmp(buffer.data(), written.bytes.constData() + at,
                                               static_cast<size_t>(got)) != 0) {
            return false;
        }
        at += got;
    }
    return written.partial || at == expected;
}

// Removes from the folder `name` in `base` (open as `folder`) the given files,
// each only while it is still that file holding what the program wrote, then
// the folder itself, only while its name still stands for it and nothing else
// is in it. A link is never followed.
//
// The lock goes last: a removal cut short (the program killed in the middle
// of it) leaves the folder with its lock, now held by nobody, so the next
// start still judges it left behind and finishes the job.
void RemoveFolder(int base, const std::string& name, int folder, const Identity& identity,
                  const Files& files) {
    const auto remove = [folder](const std::string& file, const Written& written) {
        if (HoldsWhatWasWritten(folder, file, written) &&
            IsStill(folder, file, written.identity, S_IFREG)) {
            ::unlinkat(folder, file.c_str(), 0);
        }
    };
    for (const auto& [file, written] : files) {
        if (file != kLockName) remove(file, written);
    }
    if (const auto lock = files.find(kLockName); lock != files.end()) {
        remove(lock->first, lock->second);
    }
    if (IsStill(base, name, identity, S_IFDIR)) ::unlinkat(base, name.c_str(), AT_REMOVEDIR);
}

// The files the program writes into its folders and what each holds: the
// lock, empty, and the documents, whole or, under their partial names, in
// part. A document's bytes are read only once a folder is found to hold it.
class KnownFiles {
public:
    explicit KnownFiles(const QList<FolderDocument>& documents) {
        for (const FolderDocument& document : documents) {
            documents_.push_back({Native(document.fileName), document.bytes, {}, false});
        }
    }

    // What the file `name` holds when the program wrote it; false when the
    // program writes no file of that name, or its document cannot be read.
    bool Expect(const std::string& name, Written* written) {
        if (name == kLockName || name == kNewLockName) return true;
        for (Document& document : documents_) {
            written->partial = name == PartialName(document.fileName);
            if (name != document.fileName && !written->partial) continue;
            if (!document.read) {
                if (document.reader) document.bytes = document.reader();
                document.read = true;
            }
            written->bytes = document.bytes;
            return !document.bytes.isEmpty();
        }
        return false;
    }

private:
    struct Document {
        std::string fileName;
        std::function<QByteArray()> reader;
        QByteArray bytes;
        bool read;
    };
    std::vector<Document> documents_;
};

// Removes `name` from the temporary directory `base` when it is a folder of
// this user that a killed run left behind (see RemoveLeftBehind()).
void RemoveIfLeftBehind(int base, const std::string& name, KnownFiles& known) {
    struct stat info {};
    if (!Look(base, name, &info) || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return;
    const Identity folderIdentity = IdentityOf(info);
    const Descriptor folder(
        ::openat(base, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.valid() || ::fstat(folder.get(), &info) != 0 ||
        IdentityOf(info) != folderIdentity) {
        return;
    }

    // The lock: a regular file of this user's, looked at before it is opened
    // so that no FIFO or device is ever opened, and opened without waiting.
    struct stat lockInfo {};
    if (!Look(folder.get(), kLockName, &lockInfo) || !S_ISREG(lockInfo.st_mode) ||
        lockInfo.st_uid != ::geteuid()) {
        return;
    }
    const Descriptor lock(::openat(folder.get(), kLockName,
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!lock.valid() || ::fstat(lock.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        IdentityOf(info) != IdentityOf(lockInfo)) {
        return;
    }
    // The lock is free only when the run that made the folder has ended.
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) return;

    // Only what the program writes there, as regular files. Of those, what
    // no longer holds what the program wrote stays, and with it the folder.
    std::vector<std::string> entries;
    if (!Entries(folder.get(), &entries)) return;
    Files files;
    for (const std::string& entry : entries) {
        struct stat entryInfo {};
        Written written;
        if (!Look(folder.get(), entry, &entryInfo) || !S_ISREG(entryInfo.st_mode) ||
            !known.Expect(entry, &written)) {
            return;
        }
        written.identity = IdentityOf(entryInfo);
        files[entry] = std::move(written);
    }
    RemoveFolder(base, name, folder.get(), folderIdentity, files);
}

// A folder this run made. It is removed when the program ends, apart from
// what in it is no longer as the program wrote it.
class RunFolder {
public:
    bool IsOpen() const { return folder_.valid(); }

    // Whether the folder's name still stands for the folder this run made.
    bool IsStillHere() const {
        return folder_.valid() && IsStill(base_.get(), name_, identity_, S_IFDIR);
    }

    // Whether something other than what this run wrote there stands at
    // `fileName`: a copy of a document that a viewer or the user changed, or
    // a file the program never wrote.
    bool HoldsOtherAt(const std::string& fileName) const {
        struct stat info {};
        if (!Look(folder_.get(), fileName, &info)) return errno != ENOENT;
        const auto written = written_.find(fileName);
        return written == written_.end() ||
               !HoldsWhatWasWritten(folder_.get(), fileName, written->second);
    }

    // Makes a new folder in `base`.
    bool Make(const QString& base, QString* error) {
        const std::string basePath = Native(base);
        // Held without reading it: a temporary directory may let users make
        // folders in it but not list it (mode 1733).
        Descriptor baseDir(::open(basePath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!baseDir.valid()) {
            *error = ErrorText(errno);
            return false;
        }
        std::string name;
        for (int attempt = 0;; ++attempt) {
            name = MakeName();
            if (::mkdirat(baseDir.get(), name.c_str(), S_IRWXU) == 0) break;
            if (errno != EEXIST || attempt == 100) {
                *error = ErrorText(errno);
                return false;
            }
        }
        Descriptor folder(
            ::openat(baseDir.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat info {};
        if (!folder.valid() || ::fstat(folder.get(), &info) != 0 || info.st_uid != ::geteuid()) {
            *error = QStringLiteral("the new folder was replaced before it could be used");
            return false;
        }
        base_ = std::move(baseDir);
        folder_ = std::move(folder);
        identity_ = IdentityOf(info);
        name_ = name;
        path_ = basePath + "/" + name;
        TakeLock();
        return true;
    }

    // Writes a document into the folder (see DocumentFolder::Write()). It is
    // written read-only, as a mail program hands out an attachment: a viewer
    // opens it so, and the user saves changes elsewhere.
    QString Write(const std::string& fileName, const QByteArray& bytes, QString* error) {
        const std::string partial = PartialName(fileName);
        Descriptor file(::openat(folder_.get(), partial.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR));
        if (!file.valid()) {
            *error = ErrorText(errno);
            return {};
        }
        struct stat info {};
        ::fstat(file.get(), &info);
        const Identity written = IdentityOf(info);
        bool stored = WriteAll(file.get(), bytes, error);
        if (::close(file.Release()) != 0 && stored) {
            stored = false;
            *error = ErrorText(errno);
        }
        if (stored &&
            ::renameat(folder_.get(), partial.c_str(), folder_.get(), fileName.c_str()) != 0) {
            stored = false;
            *error = ErrorText(errno);
        }
        if (stored) {
            written_[fileName] = {written, bytes};
            return QFile::decodeName(QByteArray::fromStdString(path_ + "/" + fileName));
        }
        // The earlier copy, if any, stays as it was.
        if (IsStill(folder_.get(), partial, written, S_IFREG)) {
            ::unlinkat(folder_.get(), partial.c_str(), 0);
        }
        return {};
    }

    // Removes the files this run wrote and that still hold what it wrote,
    // then the folder, when its name still stands for it; forgets it either
    // way. What has taken its place stays.
    void Clear() {
        if (IsStillHere()) RemoveFolder(base_.get(), name_, folder_.get(), identity_, written_);
        Forget();
    }

    // Forgets the folder without touching what stands at its path.
    void Forget() {
        lock_.Reset();
        folder_.Reset();
        base_.Reset();
        written_.clear();
        name_.clear();
        path_.clear();
        identity_ = {};
    }

private:
    // Locks the folder for this run. The lock file is made and locked under
    // another name and then renamed, so no other run ever finds it unlocked
    // while this one lives. Without a lock the folder is simply never judged
    // left behind.
    void TakeLock() {
        Descriptor lock(::openat(folder_.get(), kNewLockName,
                                 O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                                 S_IRUSR | S_IWUSR));
        if (!lock.valid()) return;
        struct stat info {};
        ::fstat(lock.get(), &info);
        const Identity identity = IdentityOf(info);
        if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0 ||
            ::renameat(folder_.get(), kNewLockName, folder_.get(), kLockName) != 0) {
            if (IsStill(folder_.get(), kNewLockName, identity, S_IFREG)) {
                ::unlinkat(folder_.get(), kNewLockName, 0);
            }
            return;
        }
        lock_ = std::move(lock);
        written_[kLockName] = {identity, {}};
    }

    Descriptor base_;   // the temporary directory it was made in
    std::string name_;  // its name there
    std::string path_;  // and its whole path
    Descriptor folder_;
    Identity identity_;
    Descriptor lock_;
    Files written_;  // the files this run wrote in it
};

// The folders of this run, removed when the program ends: a static object is
// destroyed on return from main and on exit(). Documents are written into the
// current one. One that holds a copy the user changed is set aside, as it is,
// until the end: a viewer may still be starting on its other document.
class RunFolders {
public:
    ~RunFolders() { Clear(); }

    RunFolder& Current() { return current_; }

    void SetAside() {
        setAside_.push_back(std::move(current_));
        current_ = RunFolder();
    }

    void Clear() {
        current_.Clear();
        for (RunFolder& folder : setAside_) folder.Clear();
        setAside_.clear();
    }

private:
    RunFolder current_;
    std::vector<RunFolder> setAside_;
};

RunFolders& Folders() {
    static RunFolders folders;
    return folders;
}

bool IsWritableDirectory(const QString& path) {
    if (path.isEmpty()) return false;
    struct stat info {};
    const std::string native = Native(path);
    return ::stat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           ::access(native.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

QString DocumentFolder::Write(const QString& fileName, const QByteArray& bytes, QString* error) {
    RunFolders& folders = Folders();
    const std::string name = Native(fileName);
    if (!folders.Current().IsStillHere()) {
        // Gone, or something else stands at its path now: that is left alone.
        folders.Current().Forget();
    } else if (folders.Current().HoldsOtherAt(name)) {
        // A copy the user changed is never written over: it stays as it is,
        // and the document goes into a new folder.
        folders.SetAside();
    }
    RunFolder& folder = folders.Current();
    if (!folder.IsOpen()) {
        const QString base = TemporaryDirectory();
        if (base.isEmpty()) {
            *error = QStringLiteral("there is no writable temporary directory");
            return {};
        }
        if (!folder.Make(base, error)) return {};
    }
    return folder.Write(name, bytes, error);
}

QString DocumentFolder::TemporaryDirectory() {
    // QDir::tempPath() is empty when TMPDIR names a directory that does not exist.
    const QString named = QDir::tempPath();
    if (IsWritableDirectory(named)) return named;
    const QString fallback = QStringLiteral("/tmp");
    return IsWritableDirectory(fallback) ? fallback : QString();
}

void DocumentFolder::RemoveLeftBehind(const QList<FolderDocument>& documents) {
    const QString basePath = TemporaryDirectory();
    if (basePath.isEmpty()) return;
    // A temporary directory that may not be listed is left as it is.
    const Descriptor base(::open(Native(basePath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::vector<std::string> names;
    if (!base.valid() || !Entries(base.get(), &names)) return;

    KnownFiles known(documents);
    // A live run's folder, this run's own among them, has its lock held.
    for (const std::string& name : names) {
        if (IsFolderName(name)) RemoveIfLeftBehind(base.get(), name, known);
    }
}

void DocumentFolder::Remove() {
    Folders().Clear();
}

}  // namespace tarvene::ui
