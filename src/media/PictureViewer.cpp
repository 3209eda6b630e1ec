#include "media/PictureViewer.h"

#include "datafile/ZdjeciaOwners.h"
#include "foundation/FileHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/MediaPaths.h"
#include "foundation/Messages.h"
#include "foundation/PictureHelpers.h"
#include "media/MediaOwners.h"
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>

namespace orma::media {

namespace {

// The format a file of the extension is written in; empty for one the
// program does not write.
const char* formatOf(const QString& path)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("png"))
        return "PNG";
    if (ext == QLatin1String("bmp"))
        return "BMP";
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg") || ext == QLatin1String("jfif"))
        return "JPEG";
    return nullptr;
}

bool mayRewrite(const QString& path)
{
    if (WFolderzeMultimediow(path))
        return true;
    orma::showMessage(
        QCoreApplication::translate("TFormPwiekszenie",
                                    "Zmieniać można tylko pliki w folderze multimediów. Ten plik leży poza nim:\n%1")
            .arg(QDir::toNativeSeparators(path)));
    return false;
}

} // namespace

bool ViewerShows(const QString& path)
{
    if (path.isEmpty() || CzyAdresUrl(path) || !FileExistsEx(path))
        return false;
    const QString ext = FileExtensionOf(FileNameOf(NormalizePath(path))).toUpper();
    for (const char* known : {".BMP", ".GIF", ".JFIF", ".JPG", ".JPEG", ".PNG"})
        if (ext == QLatin1String(known))
            return true;
    return false;
}

ViewerSelection FirstSelection(const QRect& visible)
{
    ViewerSelection s;
    s.left = visible.left() + kSelectionInset;
    s.top = visible.top() + kSelectionInset;
    s.right = visible.left() + visible.width() - kSelectionInset;
    s.bottom = visible.top() + visible.height() - kSelectionInset;
    return s;
}

int HandleAt(const ViewerSelection& s, QPoint p)
{
    const auto near = [&p](int x, int y) {
        return std::abs(p.x() - x) <= kHandleReach && std::abs(p.y() - y) <= kHandleReach;
    };
    if (near(s.left, s.top))
        return 1;
    if (near(s.right, s.top))
        return 2;
    if (near(s.right, s.bottom))
        return 4;
    if (near(s.left, s.bottom))
        return 3;
    return -1;
}

void DragHandle(ViewerSelection& s, int handle, QPoint p, QSize picture)
{
    const bool left = handle == 1 || handle == 3;
    const bool top = handle == 1 || handle == 2;
    if (handle < 1 || handle > 4)
        return;
    if (left)
        s.left = std::clamp(p.x(), 0, std::max(0, s.right - kSmallestPart));
    else
        s.right = std::clamp(p.x(), s.left + kSmallestPart, std::max(s.left + kSmallestPart, picture.width()));
    if (top)
        s.top = std::clamp(p.y(), 0, std::max(0, s.bottom - kSmallestPart));
    else
        s.bottom = std::clamp(p.y(), s.top + kSmallestPart, std::max(s.top + kSmallestPart, picture.height()));
}

QRect StripCell(int index, int panelWidth)
{
    return QRect(QPoint(10, 5 + kStripPitch * index),
                 QPoint(panelWidth - 50 - 1, 5 + kStripPitch * index + kStripCellHeight - 1));
}

QSize StripSize(int count, int panelWidth)
{
    return QSize(std::max(1, panelWidth - 50), 160 * count + 10 * (count + 1));
}

int StripCellAt(QPoint point, int count, int panelWidth)
{
    for (int i = 0; i < count; ++i)
        if (StripCell(i, panelWidth).contains(point))
            return i;
    return -1;
}

IdList StripIds(const KVBaza& baza, int owner, int kind)
{
    return owner == -1 ? IdList() : GetZdjeciaObiektu(baza, owner, kind);
}

bool TurnViewerFile(const QString& path, int code)
{
    const QString file = NormalizePath(path);
    if (code < 1 || code > 5 || !mayRewrite(file))
        return false;
    const char* format = formatOf(file);
    if (!format) {
        // Turning a GIF would lose its frames and its palette.
        orma::showMessage(QCoreApplication::translate("TFormPwiekszenie", "Tego pliku nie można obrócić: %1")
                              .arg(QDir::toNativeSeparators(file)));
        return false;
    }
    const QImage picture = LoadPicture(file);
    if (picture.isNull())
        return false;
    // Written through a temporary file beside it: a failure keeps the old file.
    return SavePicture(TurnPicture(picture, code), file, format);
}

bool ReplaceViewerFile(const QString& shown, const QString& dropped)
{
    const QString target = NormalizePath(shown);
    const QString source = NormalizePath(dropped);
    if (!QFileInfo(source).isFile())
        return false;
    const QString a = QFileInfo(target).canonicalFilePath();
    if (!a.isEmpty() && a == QFileInfo(source).canonicalFilePath()) {
        orma::showMessage(QCoreApplication::translate("TFormPwiekszenie",
                                                      "Upuszczony plik jest tym samym plikiem, który jest pokazany: %1")
                              .arg(QDir::toNativeSeparators(source)));
        return false;
    }
    if (!mayRewrite(target))
        return false;
    if (orma::askYesNoCancel(
            QCoreApplication::translate("TFormPwiekszenie",
                                        "Czy zamienić obecne zdjęcie? [Operacji nie będzie można cofnąć!]"),
            orma::questionCaption()) != orma::Button::Yes)
        return false;
    // The dropped file is the user's: it is copied, never moved.
    return CopyFileTo(source, target, false);
}

bool CopyPartToClipboard(const QString& path, const ViewerSelection& part)
{
    const int w = part.right - part.left;
    const int h = part.bottom - part.top;
    if (w <= 0 || h <= 0)
        return false;
    const QImage picture = LoadPicture(NormalizePath(path));
    if (picture.isNull())
        return false;
    QImage cut(w, h, QImage::Format_ARGB32);
    cut.fill(Qt::transparent);
    {
        QPainter p(&cut);
        p.drawImage(QPoint(0, 0), picture, QRect(part.left, part.top, w, h));
        p.setPen(QColor(160, 160, 160));
        p.drawRect(0, 0, w - 1, h - 1);
        p.setPen(QColor(255, 255, 255, 200));
        if (w > 2 && h > 2)
            p.drawRect(1, 1, w - 3, h - 3);
    }
    const QString clipboard = PlikSchowka();
    FolderTymczasowy();
    QFile::remove(clipboard);
    if (!SavePicture(cut, clipboard, "JPEG"))
        return false;
    orma::showMessage(GetTekst(1170));
    return true;
}

} // namespace orma::media
