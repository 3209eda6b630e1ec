#pragma once

#include <QByteArray>
#include <QColor>
#include <QMarginsF>
#include <QString>
#include <QStringList>

#include <functional>

class QImage;
class QTextDocument;

// The rich-text document files of the program (monographs, chronicle
// chapters, page texts, the family history): the UTF-8 HTML of QTextDocument
// with every picture inside as a data: address, the page margins (mm) and the
// document background in the head, and link targets as href. One reader and
// one writer serve the editor, the report canvas, the chronicle, the website
// and Ormaweb, so every one of them sees the same document.

// The page of a document: margins in millimetres, the background colour
// (invalid: none) and the background picture (its file's bytes; empty: none),
// which is tiled over the colour. Kept in the document's root frame, so a
// document carries its page wherever it goes.
struct RichTextPage
{
    QMarginsF marginsMm{20, 20, 20, 20}; // left, top, right, bottom
    QColor background;
    QByteArray backgroundPicture;
    bool operator==(const RichTextPage&) const = default;
};
RichTextPage RichTextPageOf(const QTextDocument& doc);
void SetRichTextPage(QTextDocument& doc, const RichTextPage& page);

struct RichTextReadResult
{
    enum Status {
        Ok,
        Missing,     // no such file: the document is empty, nothing to report
        Unreadable,  // the file exists but cannot be read
        NotRichText, // not of this form (an older binary document, damaged bytes)
    };
    Status status = Ok;
    QString error;
    // Pictures named by the file that were not read (missing, unreadable, not
    // a picture, or outside the document's folder); the document goes on
    // without them.
    QStringList skippedPictures;
    bool ok() const { return status == Ok || status == Missing; }
};

// Reads a document file into doc (emptied first). Pictures held inside are
// kept byte for byte as the document's resources; a picture named by a path
// relative to the file is read too, never one outside the file's folder.
RichTextReadResult ReadRichTextDocument(const QString& path, QTextDocument& doc);
// The same from the bytes of a file; baseFolder resolves relative pictures
// (empty: none are read).
RichTextReadResult ReadRichTextBytes(const QByteArray& bytes, const QString& baseFolder, QTextDocument& doc);

// The bytes of the file that holds doc. The same document gives the same
// bytes, so a document read back and written again is unchanged.
QByteArray RichTextDocumentBytes(const QTextDocument& doc);
// Writes doc through a temporary file beside path, so a failed write leaves
// the old file. False with the reason in *error.
bool WriteRichTextDocument(const QString& path, const QTextDocument& doc, QString* error = nullptr);

// Adds a picture's bytes to doc as a resource under a fresh name and returns
// that name (empty when the bytes are not a picture).
QString AddRichTextPicture(QTextDocument& doc, const QByteArray& bytes);

// The body's content of doc as HTML (styles inline, no html, head or body
// element). Every picture, in document order, is handed to `place` with its
// number (from 1) and drawn at its shown size (its own size when a width or
// height is not set; a null image when it cannot be drawn); `place` returns
// the address the HTML names it by, or "" to leave the picture out.
QString HtmlFragmentOfDocument(const QTextDocument& doc,
                               const std::function<QString(int number, const QImage& picture)>& place);

// The HTML fragment of a page (Ormaweb's pages, the viewer package's start
// page): only the body's content, styles inline, UTF-8, no html, head or body
// element. Every picture of the document, in document order, takes the next
// number n and is written beside htmlPath as "<prefix>_<n>.jpg" at its shown
// size (its own size when its width or height is 0, 300 x 300 when it names
// no size) and is addressed as
// "index.php?show=zdj&zoom=1&name=<file name>".
struct HtmlFragmentResult
{
    QStringList written; // full paths of the pictures written, in order
    QStringList failed;  // pictures that could not be drawn or written: left out of the HTML
    int lastNumber = 0;  // the number of the last picture met
};
bool ExportHtmlFragment(const QTextDocument& doc, const QString& htmlPath, const QString& prefix,
                        HtmlFragmentResult& result, QString* error = nullptr);
// Reads a document file and exports it as above: the conversion run by the
// programs without a window (Ormaweb's pages, the viewer package).
bool ConvertRichTextToHtml(const QString& rvfPath, const QString& htmlPath, const QString& prefix,
                           HtmlFragmentResult& result, QString* error = nullptr);

// Moves a file aside to the first free name "<name>.old", "<name>.old2", ...
// in its folder; returns the new path, empty when it could not be moved.
QString MoveFileAside(const QString& path, QString* error = nullptr);
