#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace tarvene::ui {

// A document that the program writes into its folder, as far as the folder
// needs to know it: its file name and how to read the bytes it is written
// with (empty when they cannot be read).
struct FolderDocument {
    QString fileName;
    std::function<QByteArray()> bytes;
};

// The one private folder that the program writes its documents into while it
// runs: owner-only, named "tarvene-" and six random letters or digits, in the
// temporary directory, made on first use and made again if it has gone (a
// temp cleaner, a user). While the program runs it holds a lock in the
// folder, so that a later run can tell a folder left by a killed run from a
// live one.
//
// The documents are handed to viewers, and a viewer or the user may change
// them. A copy is removed or replaced only while it still holds exactly the
// bytes the program wrote; one that holds anything else is the user's and
// stays, with its folder, at the end of the run, after a kill and through the
// next start's removal.
//
// The temporary directory is shared: what stands at the folder's path may be
// replaced at any time. The folder is kept open from the moment it is made,
// and only it and the files the program wrote in it are ever removed: never
// what a link points to, nor anything else that has taken its place.
class DocumentFolder {
public:
    // Writes `bytes` into the folder as `fileName`, readable by the user
    // alone and by nobody writable, and returns the file's path. An earlier
    // copy is replaced only once every byte is stored; on any failure (a full
    // disk among them) it stays as it was, and the result is empty with
    // *error saying why. An earlier copy that was changed is never replaced:
    // that folder is left as it is and the document goes into a new one.
    static QString Write(const QString& fileName, const QByteArray& bytes, QString* error);

    // Where the folder is made: the temporary directory that TMPDIR names,
    // or /tmp, as the C library falls back, when it names no usable one.
    // Empty when neither is a writable directory.
    static QString TemporaryDirectory();

    // Removes the folders that runs of this user left behind when they were
    // killed (or while they were removing them): those with the program's own
    // name whose lock is a free regular file and which hold nothing but that
    // lock and files named as `documents` are written. Of those files, only
    // what still holds what the program writes goes, and the folder only
    // when that was all. Everything else stays untouched. Never waits for
    // anything that stands in the temporary directory; does nothing where
    // the temporary directory may not be listed.
    static void RemoveLeftBehind(const QList<FolderDocument>& documents);

    // Removes this run's folders now, but for the copies the user changed
    // (also done when the program ends: on return from main, on exit(), and
    // on the signals that QuitOnSignals() turns into an orderly end); the
    // next writing makes a new one.
    static void Remove();
};

}  // namespace tarvene::ui
