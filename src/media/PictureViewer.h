#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "model/IdLists.h"

class KVBaza;

// The picture viewer (TFormPwiekszenie) without the window: which files it
// shows, the chosen part of the picture and its corner handles, the strip of
// thumbnails, and the three ways it changes files: turning the shown file,
// replacing it by a dropped file, and cutting the chosen part into the
// program's picture clipboard.
namespace orma::media {

// True when the viewer shows the file: it exists and its extension, in any
// case, is ".BMP", ".GIF", ".JFIF", ".JPG", ".JPEG" or ".PNG". Anything else
// (a TIFF or PDF file, a web address) goes to the system.
bool ViewerShows(const QString& path);

// The chosen part of the picture, in picture pixels.
struct ViewerSelection
{
    int left = 0, top = 0, right = 0, bottom = 0;
};

constexpr int kHandleReach = 7;     // picture pixels around a corner that hit it
constexpr int kSmallestPart = 50;   // picture pixels the part keeps each way
constexpr int kSelectionInset = 10; // the first part: the visible part less this

// The part first offered: the visible part of the picture inset on each side.
ViewerSelection FirstSelection(const QRect& visible);
// The handle under the point: 1 top-left, 2 top-right, 4 bottom-right,
// 3 bottom-left, tested in that order; -1 none.
int HandleAt(const ViewerSelection& s, QPoint point);
// Moves the handle's corner to the point, keeping the part at least
// kSmallestPart wide and high and inside the picture.
void DragHandle(ViewerSelection& s, int handle, QPoint point, QSize picture);

// The thumbnail strip: cells 150 pixels high at a pitch of 170, the first 5
// from the top, from x = 10 to the strip's width less 50.
constexpr int kStripCellHeight = 150;
constexpr int kStripPitch = 170;
QRect StripCell(int index, int panelWidth);
QSize StripSize(int count, int panelWidth);
// The cell under the point (left and top edges in, right and bottom out); -1 none.
int StripCellAt(QPoint point, int count, int panelWidth);

// The strip of an owner: its items that are pictures, in its order; none
// for the owner -1.
IdList StripIds(const KVBaza& baza, int owner, int kind);

// The menu's turns: 1 right by 90°, 2 left by 90°, 3 by 180°, 4 mirrored
// horizontally, 5 vertically. The file is rewritten in its extension's own
// format; only files inside the multimedia folder are rewritten and a GIF
// file is not turned (each refusal is shown, naming the file). True when the
// file was rewritten; on any failure it stays as it was.
bool TurnViewerFile(const QString& path, int code);

// A dropped file in place of the shown one, after the question: copied over
// it (the dropped file stays where it was). Refused, with a message, when it
// is the shown file itself or the shown file lies outside the multimedia
// folder. True when the shown file was replaced.
bool ReplaceViewerFile(const QString& shown, const QString& dropped);

// Cuts the part out of the file at full size, frames it (grey outside, a
// translucent white line inside) and writes it as JPEG to the picture
// clipboard; text 1170 is shown. False, with the clipboard as it was, when
// the part is empty or cannot be written.
bool CopyPartToClipboard(const QString& path, const ViewerSelection& part);

} // namespace orma::media
