/*
 * Shows an embedded document as a framed area that takes keyboard focus and opens the document on
 * a left double click. Open reads the compiled-in resource, writes it out through
 * DocumentFolder::Write and hands the resulting path to the opener set with SetDocumentOpener, or
 * to OpenWithDesktop when none is set. Failures to write or open reach the user through
 * ShowMessage.
 */
#include "common/ui/document_container.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>

#include "common/ui/document_folder.h"
#include "common/ui/message.h"

// The documents are compiled into this library; a static library has to
// register them itself.
static bool RegisterDocuments() {
    // Called outside the namespace, where Q_INIT_RESOURCE has to be used.
    Q_INIT_RESOURCE(documents);
    return true;
}

namespace tarvene::ui {

namespace {

// A function-local static, so it exists before any use; it stays empty until SetDocumentOpener
// gives it a function.
DocumentOpener& Opener() {
    static DocumentOpener opener;
    return opener;
}

}  // namespace

QByteArray ReadEmbedded(const EmbeddedDocument& document, QString* error) {
    // The initialiser of a function-local static runs once, so the resources are registered on the
    // first read only.
    static const bool registered = RegisterDocuments();
    Q_UNUSED(registered);
    QFile source(document.resource);
    if (!source.open(QIODevice::ReadOnly)) {
        if (error) *error = source.errorString();
        return {};
    }
    return source.readAll();
}

void SetDocumentOpener(DocumentOpener opener) {
    Opener() = std::move(opener);
}

DocumentContainer::DocumentContainer(QWidget* parent, const QString& name,
                                     EmbeddedDocument document, QPixmap presentation)
    : QWidget(parent), document_(std::move(document)), presentation_(std::move(presentation)) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(document_.title);
}

void DocumentContainer::SetPresentation(QPixmap presentation) {
    presentation_ = std::move(presentation);
    update();
}

void DocumentContainer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!presentation_.isNull()) painter.drawPixmap(0, 0, presentation_);
    // A single-line frame, like the framed labels, marks the area.
    painter.setPen(palette().color(QPalette::Text));
    // Shrinking by one keeps the one-pixel frame inside the widget: for a widget 100 wide, the
    // frame covers x from 0 to 99.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        QPen pen(palette().color(QPalette::Highlight), 1, Qt::DotLine);
        painter.setPen(pen);
        // The dotted focus frame sits one pixel inside the outer frame.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void DocumentContainer::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Open();
}

void DocumentContainer::Open() {
    QString error;
    const QByteArray bytes = ReadEmbedded(document_, &error);
    const QString path =
        bytes.isEmpty() ? QString() : DocumentFolder::Write(document_.fileName, bytes, &error);
    if (path.isEmpty()) {
        ShowMessage(QStringLiteral("The %1 document could not be opened: it could not be written "
                                   "to a temporary folder (%2).")
                        .arg(document_.title, error));
        return;
    }
    // The answer may come after this area is gone: it needs nothing of it.
    OpeningDone done = [title = document_.title](const QString& failure) {
        if (!failure.isEmpty()) {
            ShowMessage(
                QStringLiteral("The %1 document could not be opened. %2").arg(title, failure));
        }
    };
    // The opener is looked up on each opening, so a replacement applies to the next one.
    const DocumentOpener& opener = Opener();
    if (opener) {
        opener(path, document_.mediaType, std::move(done));
    } else {
        OpenWithDesktop(path, document_.mediaType, std::move(done));
    }
}

}  // namespace tarvene::ui
