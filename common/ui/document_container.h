#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>

#include "common/ui/desktop_opener.h"

namespace tarvene::ui {

// A document carried inside a window: its class name, its bytes (a resource
// compiled into the program, read only when the user opens it) and the type
// and file name under which the desktop opens it.
struct EmbeddedDocument {
    QString className;  // e.g. "PowerPoint.Show.8"
    QString title;      // how messages name it, e.g. "Help"
    QString resource;   // e.g. ":/documents/help.ppt"
    QString fileName;   // e.g. "Tarvene Help.pps"
    QString mediaType;  // e.g. "application/vnd.ms-powerpoint"
};

// The bytes of a document carried inside the program; empty with *error
// saying why when they cannot be read.
QByteArray ReadEmbedded(const EmbeddedDocument& document, QString* error);

// Hands a written document to whatever opens it and, through `done`, tells
// how that ended. Returns at once.
using DocumentOpener =
    std::function<void(const QString& path, const QString& mediaType, OpeningDone done)>;

// Replaces how documents are opened (tests open nothing). An empty function
// restores the desktop's own (OpenWithDesktop).
void SetDocumentOpener(DocumentOpener opener);

// The area that holds an embedded document. It shows the document's cached
// presentation picture from its top-left corner at the picture's own size
// (or nothing, so that what lies beneath shows through), takes the keyboard
// focus in its window's tab order, and opens the document in the application
// the desktop registers for its type on a double click. The document is
// written to the program's private document folder, which stays until the
// program ends, so a viewer that is still starting finds it.
class DocumentContainer : public QWidget {
    Q_OBJECT
public:
    DocumentContainer(QWidget* parent, const QString& name, EmbeddedDocument document,
                      QPixmap presentation);

    const QString& ClassName() const { return document_.className; }

    void SetPresentation(QPixmap presentation);

    // Writes the document out and hands it to the opener; tells the user
    // when it cannot be written or opened.
    void Open();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    EmbeddedDocument document_;
    QPixmap presentation_;
};

}  // namespace tarvene::ui
