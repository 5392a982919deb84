// The Help and More Information areas of the main window: what they show,
// focus, and opening their documents (through a stand-in for the desktop).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "common/ui/document_container.h"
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
        ui::SetDocumentOpener([this](const QString& path, const QString& mediaType) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            opened_.append({path, mediaType, file.readAll(), QFileInfo(path).permissions(),
                            QFileInfo(QFileInfo(path).absolutePath()).permissions()});
            return openerAnswer_;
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
        QCOMPARE(call.filePermissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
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

        // Nothing is left behind once the window is gone.
        const QString folder = QFileInfo(call.path).absolutePath();
        QVERIFY(QFileInfo::exists(call.path));
        window_.reset();
        QVERIFY(!QFileInfo::exists(call.path));
        QVERIFY(!QDir(folder).exists());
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
