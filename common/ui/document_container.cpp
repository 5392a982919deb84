#include "common/ui/document_container.h"

#include <QDesktopServices>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "common/ui/message.h"

// The documents are compiled into this library; a static library has to
// register them itself.
static bool RegisterDocuments() {
    Q_INIT_RESOURCE(documents);
    return true;
}

namespace tarvene::ui {

namespace {

// Opening through the desktop: `QDesktopServices::openUrl` reports success as
// soon as a launcher starts, even when the launcher then finds no application,
// so ask the MIME database first.
QString OpenWithDesktop(const QString& path, const QString& mediaType) {
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (!xdgMime.isEmpty()) {
        QProcess query;
        query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mediaType});
        if (query.waitForFinished(5000) && query.exitStatus() == QProcess::NormalExit &&
            query.readAllStandardOutput().trimmed().isEmpty()) {
            return QStringLiteral("No application on this computer is registered to open %1 files.")
                .arg(mediaType);
        }
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        return QStringLiteral("The desktop could not start an application for %1 files.")
            .arg(mediaType);
    }
    return {};
}

DocumentOpener& Opener() {
    static DocumentOpener opener;
    return opener;
}

}  // namespace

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

DocumentContainer::~DocumentContainer() = default;

void DocumentContainer::SetPresentation(QPixmap presentation) {
    presentation_ = std::move(presentation);
    update();
}

void DocumentContainer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!presentation_.isNull()) painter.drawPixmap(0, 0, presentation_);
    // A single-line frame, like the framed labels, marks the area.
    painter.setPen(palette().color(QPalette::Text));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        QPen pen(palette().color(QPalette::Highlight), 1, Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void DocumentContainer::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Open();
}

QString DocumentContainer::WriteOut(QString* error) {
    if (!folder_) {
        // Owner-only permissions and an unpredictable name, removed with the area.
        folder_ =
            std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tarvene-XXXXXX"));
        if (!folder_->isValid()) {
            *error = folder_->errorString();
            folder_.reset();
            return {};
        }
    }
    static const bool registered = RegisterDocuments();
    Q_UNUSED(registered);
    QFile source(document_.resource);
    if (!source.open(QIODevice::ReadOnly)) {
        *error = source.errorString();
        return {};
    }
    const QString path = folder_->filePath(document_.fileName);
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly) || target.write(source.readAll()) < 0 ||
        !target.commit()) {
        *error = target.errorString();
        return {};
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

void DocumentContainer::Open() {
    QString error;
    const QString path = WriteOut(&error);
    if (path.isEmpty()) {
        ShowMessage(QStringLiteral("The %1 document could not be opened: it could not be written "
                                   "to a temporary folder (%2).")
                        .arg(document_.title, error));
        return;
    }
    writtenPath_ = path;
    const DocumentOpener& opener = Opener();
    error = opener ? opener(path, document_.mediaType) : OpenWithDesktop(path, document_.mediaType);
    if (!error.isEmpty()) {
        ShowMessage(
            QStringLiteral("The %1 document could not be opened. %2").arg(document_.title, error));
    }
}

}  // namespace tarvene::ui
