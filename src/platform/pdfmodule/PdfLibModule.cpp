#include "platform/pdfmodule/PdfModuleParts.h"

#include "platform/PdfLib.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPdfDocument>
#include <QSaveFile>

#include <algorithm>
#include <future>
#include <memory>
#include <set>
#include <stdexcept>

namespace {

// The dictionary under `key` of `parent`, made and put there when it holds
// none (or something else).
QPDFObjectHandle dictionaryIn(QPDFObjectHandle parent, const char* key)
{
    QPDFObjectHandle value = parent.getKey(key);
    if (!value.isDictionary()) {
        value = QPDFObjectHandle::newDictionary();
        parent.replaceKey(key, value);
    }
    return value;
}

// A document read whole into memory with one read, so the output may
// replace the input: qpdf reading the file itself seeks and reads a few
// bytes for every object it parses, which for a book of a thousand parts is
// hundreds of thousands of calls. qpdf keeps reading the document's streams
// from the bytes while the document lives, so they are held with it and
// released after it. Throws, as qpdf does, when the file cannot be read.
std::shared_ptr<QPDF> openPdf(const QString& path)
{
    struct Held
    {
        QByteArray bytes; // declared first: outlives the document
        QPDF pdf;
    };
    auto held = std::make_shared<Held>();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QFile::encodeName(path).toStdString() + ": " + file.errorString().toStdString());
    held->bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error(QFile::encodeName(path).toStdString() + ": " + file.errorString().toStdString());
    file.close();
    held->pdf.setSuppressWarnings(true);
    held->pdf.processMemoryFile(QFile::encodeName(path).constData(), held->bytes.constData(),
                                static_cast<size_t>(held->bytes.size()));
    return std::shared_ptr<QPDF>(held, &held->pdf);
}

bool saveBytes(const QByteArray& bytes, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Writes the document to `path`; `prepare` may set encryption on the writer.
bool writePdf(QPDF& pdf, const QString& path, const std::function<void(QPDFWriter&)>& prepare = {})
{
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.setMinimumPDFVersion("1.6");
    if (prepare)
        prepare(writer);
    writer.write();
    const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
    const QByteArray bytes(reinterpret_cast<const char*>(buffer->getBuffer()),
                           static_cast<qsizetype>(buffer->getSize()));
    return saveBytes(bytes, path);
}

// The document followed by an incremental update that writes the pages'
// dictionaries again (the rest stays byte for byte). Empty when the file is
// not of the plain form such an update is made for: a cross-reference table
// (not a stream) and no encryption.
QByteArray appendedPages(const QByteArray& bytes, QPDF& pdf, std::vector<QPDFPageObjectHelper>& pages)
{
    if (pdf.isEncrypted() || pages.empty())
        return {};
    const qsizetype start = bytes.lastIndexOf("startxref");
    if (start < 0)
        return {};
    qsizetype i = start + 9;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    qsizetype j = i;
    while (j < bytes.size() && bytes[j] >= '0' && bytes[j] <= '9')
        ++j;
    bool ok = false;
    const qint64 prev = bytes.mid(i, j - i).toLongLong(&ok);
    if (!ok || prev <= 0 || prev >= bytes.size() || bytes.mid(prev, 4) != "xref")
        return {};
    QPDFObjectHandle trailer = pdf.getTrailer();
    if (!trailer.isDictionary() || trailer.hasKey("/XRefStm") || !trailer.getKey("/Size").isInteger())
        return {};

    QByteArray out = bytes;
    if (!out.endsWith('\n'))
        out += '\n';
    std::vector<std::pair<QPDFObjGen, qint64>> offsets;
    for (QPDFPageObjectHelper& page : pages) {
        QPDFObjectHandle h = page.getObjectHandle();
        if (!h.isIndirect())
            return {};
        const QPDFObjGen og = h.getObjGen();
        offsets.emplace_back(og, out.size());
        out += QByteArray::number(og.getObj()) + ' ' + QByteArray::number(og.getGen()) + " obj\n" +
               QByteArray::fromStdString(h.unparseResolved()) + "\nendobj\n";
    }
    std::sort(offsets.begin(), offsets.end(),
              [](const auto& a, const auto& b) { return a.first.getObj() < b.first.getObj(); });
    const qint64 xref = out.size();
    out += "xref\n";
    for (const auto& [og, offset] : offsets) {
        // Each entry is exactly 20 bytes: offset, generation, "n", blank and line feed.
        out += QByteArray::number(og.getObj()) + " 1\n";
        out += QByteArray::number(offset).rightJustified(10, '0') + ' ' +
               QByteArray::number(og.getGen()).rightJustified(5, '0') + " n \n";
    }
    QPDFObjectHandle nowy = QPDFObjectHandle::newDictionary();
    for (const std::string& key : trailer.getKeys()) {
        if (key != "/Prev")
            nowy.replaceKey(key, trailer.getKey(key));
    }
    nowy.replaceKey("/Prev", QPDFObjectHandle::newInteger(prev));
    out += "trailer\n" + QByteArray::fromStdString(nowy.unparse()) + "\nstartxref\n" + QByteArray::number(xref) +
           "\n%%EOF\n";
    return out;
}

template <typename F>
bool guarded(F&& f)
{
    try {
        return f();
    } catch (const std::exception&) {
        return false;
    }
}

QPDFObjectHandle::Rectangle boxOf(QPDFPageObjectHelper& page)
{
    return page.getMediaBox().getArrayAsRectangle();
}

double unitOf(QPDFPageObjectHelper& page)
{
    QPDFObjectHandle u = page.getObjectHandle().getKey("/UserUnit");
    return u.isNumber() && u.getNumericValue() > 0 ? u.getNumericValue() : 1.0;
}

// Changes every page's dictionary and writes the document to `output`
// (none: `path`).
bool changePages(const QString& path, const QString& output, const std::function<void(QPDFPageObjectHelper&)>& change)
{
    return guarded([&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = file.readAll();
        file.close();
        auto pdf = std::make_unique<QPDF>();
        pdf->setSuppressWarnings(true);
        pdf->processMemoryFile(QFile::encodeName(path).constData(), bytes.constData(),
                               static_cast<size_t>(bytes.size()));
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(*pdf).getAllPages();
        for (QPDFPageObjectHelper& page : pages)
            change(page);
        // A chart on one page holds tens of thousands of objects: written
        // again whole they cost many times the painting, so only the page
        // dictionaries are added at the end.
        const QByteArray update = appendedPages(bytes, *pdf, pages);
        if (!update.isEmpty())
            return saveBytes(update, output.isEmpty() ? path : output);
        return writePdf(*pdf, output.isEmpty() ? path : output);
    });
}

} // namespace

namespace PdfLibModule {

int PageCount(const QString& path)
{
    int n = 0;
    guarded([&] {
        auto pdf = openPdf(path);
        n = static_cast<int>(QPDFPageDocumentHelper(*pdf).getAllPages().size());
        return true;
    });
    return n;
}

QSizeF PageSize(const QString& path, int page)
{
    QSizeF size;
    guarded([&] {
        auto pdf = openPdf(path);
        auto pages = QPDFPageDocumentHelper(*pdf).getAllPages();
        if (page < 1 || page > static_cast<int>(pages.size()))
            return false;
        const auto r = boxOf(pages[page - 1]);
        const double u = unitOf(pages[page - 1]);
        size = QSizeF((r.urx - r.llx) * u, (r.ury - r.lly) * u);
        return true;
    });
    return size;
}

double PageUserUnit(const QString& path, int page)
{
    double unit = 1.0;
    guarded([&] {
        auto pdf = openPdf(path);
        auto pages = QPDFPageDocumentHelper(*pdf).getAllPages();
        if (page < 1 || page > static_cast<int>(pages.size()))
            return false;
        unit = unitOf(pages[page - 1]);
        return true;
    });
    return unit;
}

bool SetUserUnit(const QString& path, double unit, const QString& output)
{
    if (unit <= 0)
        return false;
    return changePages(path, output, [unit](QPDFPageObjectHelper& page) {
        page.getObjectHandle().replaceKey("/UserUnit", QPDFObjectHandle::newReal(unit, 6));
    });
}

bool SetPageBox(const QString& path, QSizeF size, const QString& output)
{
    if (!(size.width() > 0 && size.height() > 0))
        return false;
    return changePages(path, output, [size](QPDFPageObjectHelper& page) {
        // The drawing hangs from the page's top edge, so the top stays.
        const auto box = boxOf(page);
        QPDFObjectHandle mediaBox = QPDFObjectHandle::newArray();
        for (double v : {box.llx, box.ury - size.height(), box.llx + size.width(), box.ury})
            mediaBox.appendItem(QPDFObjectHandle::newReal(v, 4));
        page.getObjectHandle().replaceKey("/MediaBox", mediaBox);
        page.getObjectHandle().removeKey("/CropBox");
    });
}

bool DrawPageOnPage(const QString& target, int targetPage, const QString& source, int sourcePage, QRectF rect,
                    const QString& output)
{
    return guarded([&] {
        auto dst = openPdf(target);
        auto src = openPdf(source);
        auto dstPages = QPDFPageDocumentHelper(*dst).getAllPages();
        auto srcPages = QPDFPageDocumentHelper(*src).getAllPages();
        if (targetPage < 1 || targetPage > static_cast<int>(dstPages.size()) || sourcePage < 1 ||
            sourcePage > static_cast<int>(srcPages.size()))
            return false;
        QPDFPageObjectHelper& page = dstPages[targetPage - 1];
        QPDFObjectHandle form = dst->copyForeignObject(srcPages[sourcePage - 1].getFormXObjectForPage());
        QPDFObjectHandle resources = dictionaryIn(page.getObjectHandle(), "/Resources");
        QPDFObjectHandle xobjects = dictionaryIn(resources, "/XObject");
        int suffix = 1;
        const std::string name = resources.getUniqueResourceName("/Fx", suffix);
        xobjects.replaceKey(name, form);
        const auto box = boxOf(page);
        const QPDFObjectHandle::Rectangle place(box.llx + rect.left(), box.ury - rect.bottom(), box.llx + rect.right(),
                                                box.ury - rect.top());
        const std::string content = "q\n" + page.placeFormXObject(form, name, place, true, true, true) + "\nQ\n";
        page.addPageContents(QPDFObjectHandle::newStream(dst.get(), content), false);
        return writePdf(*dst, output);
    });
}

bool Merge(const QStringList& inputs, const QString& output)
{
    if (inputs.isEmpty())
        return false;
    return guarded([&] {
        auto result = openPdf(inputs.first());
        QPDFPageDocumentHelper pages(*result);
        std::vector<std::shared_ptr<QPDF>> others;
        for (qsizetype i = 1; i < inputs.size(); ++i) {
            others.push_back(openPdf(inputs[i]));
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*others.back()).getAllPages())
                pages.addPage(page, false);
        }
        return writePdf(*result, output);
    });
}

bool DeletePages(const QString& path, const QList<int>& drop)
{
    return guarded([&] {
        auto pdf = openPdf(path);
        QPDFPageDocumentHelper helper(*pdf);
        auto pages = helper.getAllPages();
        const std::set<int> gone(drop.begin(), drop.end());
        int left = 0;
        for (int i = 1; i <= static_cast<int>(pages.size()); ++i)
            left += gone.count(i) ? 0 : 1;
        if (left == 0)
            return false;
        for (int i = 1; i <= static_cast<int>(pages.size()); ++i)
            if (gone.count(i))
                helper.removePage(pages[i - 1]);
        return writePdf(*pdf, path);
    });
}

bool SetDocumentInfo(const QString& path, const QMap<QString, QString>& info)
{
    return guarded([&] {
        auto pdf = openPdf(path);
        QPDFObjectHandle trailer = pdf->getTrailer();
        QPDFObjectHandle dict = trailer.getKey("/Info");
        if (!dict.isDictionary()) {
            dict = pdf->makeIndirectObject(QPDFObjectHandle::newDictionary());
            trailer.replaceKey("/Info", dict);
        }
        for (auto it = info.cbegin(); it != info.cend(); ++it) {
            // Appended rather than "/" + name: GCC 12 sees an impossible
            // copy size in the inlined insert at the front and warns.
            std::string key = "/";
            key += it.key().toStdString();
            if (it.value().isEmpty())
                dict.removeKey(key);
            else
                dict.replaceKey(key, QPDFObjectHandle::newUnicodeString(it.value().toStdString()));
        }
        return writePdf(*pdf, path);
    });
}

bool SetPageLabels(const QString& path, const QStringList& labels, const QString& output)
{
    return guarded([&] {
        auto pdf = openPdf(path);
        const int count = static_cast<int>(QPDFPageDocumentHelper(*pdf).getAllPages().size());
        if (count == 0)
            return false;
        // One range per page with only a prefix: the label is the text itself,
        // however the printed labels run (IV.3 beside IV.4.1).
        QPDFObjectHandle nums = QPDFObjectHandle::newArray();
        for (int i = 0; i < count && i <= labels.size(); ++i) {
            QPDFObjectHandle label = QPDFObjectHandle::newDictionary();
            if (i < labels.size() && !labels[i].isEmpty())
                label.replaceKey("/P", QPDFObjectHandle::newUnicodeString(labels[i].toStdString()));
            nums.appendItem(QPDFObjectHandle::newInteger(i));
            nums.appendItem(label);
        }
        QPDFObjectHandle tree = QPDFObjectHandle::newDictionary();
        tree.replaceKey("/Nums", nums);
        pdf->getRoot().replaceKey("/PageLabels", pdf->makeIndirectObject(tree));
        return writePdf(*pdf, output.isEmpty() ? path : output);
    });
}

bool AddBackground(const QString& path, const QString& picture, const QString& output)
{
    // Encoded again as an RGB JPEG whatever it was: the PDF then needs to
    // know nothing of the file's own colour model.
    const QImage image = QImageReader(picture).read();
    if (image.isNull())
        return false;
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        if (!image.convertToFormat(QImage::Format_RGB888).save(&buffer, "JPEG", 90))
            return false;
    }
    return guarded([&] {
        auto pdf = openPdf(path);
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(*pdf).getAllPages();
        if (pages.empty())
            return false;
        QPDFObjectHandle img = QPDFObjectHandle::newStream(pdf.get());
        img.replaceStreamData(jpeg.toStdString(), QPDFObjectHandle::newName("/DCTDecode"), QPDFObjectHandle::newNull());
        QPDFObjectHandle imgDict = img.getDict();
        imgDict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
        imgDict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
        imgDict.replaceKey("/Width", QPDFObjectHandle::newInteger(image.width()));
        imgDict.replaceKey("/Height", QPDFObjectHandle::newInteger(image.height()));
        imgDict.replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceRGB"));
        imgDict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
        // The form draws the picture over its unit square; each page scales
        // the form to its own box.
        QPDFObjectHandle form = QPDFObjectHandle::newStream(pdf.get(), "q 1 0 0 1 0 0 cm /Im0 Do Q\n");
        QPDFObjectHandle formDict = form.getDict();
        formDict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
        formDict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
        formDict.replaceKey("/BBox", QPDFObjectHandle::parse("[0 0 1 1]"));
        QPDFObjectHandle formXObjects = QPDFObjectHandle::newDictionary();
        formXObjects.replaceKey("/Im0", img);
        QPDFObjectHandle formResources = QPDFObjectHandle::newDictionary();
        formResources.replaceKey("/XObject", formXObjects);
        formDict.replaceKey("/Resources", formResources);
        for (QPDFPageObjectHelper& page : pages) {
            QPDFObjectHandle resources = page.getAttribute("/Resources", true);
            if (!resources.isDictionary()) {
                resources = QPDFObjectHandle::newDictionary();
                page.getObjectHandle().replaceKey("/Resources", resources);
            }
            QPDFObjectHandle xobjects = dictionaryIn(resources, "/XObject");
            if (xobjects.isIndirect()) {
                // Another page may share it: this page's name goes into its own copy.
                xobjects = xobjects.shallowCopy();
                resources.replaceKey("/XObject", xobjects);
            }
            int suffix = 1;
            const std::string name = resources.getUniqueResourceName("/Bg", suffix);
            xobjects.replaceKey(name, form);
            const auto box = boxOf(page);
            const std::string content = "q " + QByteArray::number(box.urx - box.llx, 'f', 4).toStdString() + " 0 0 " +
                                        QByteArray::number(box.ury - box.lly, 'f', 4).toStdString() + " " +
                                        QByteArray::number(box.llx, 'f', 4).toStdString() + " " +
                                        QByteArray::number(box.lly, 'f', 4).toStdString() + " cm " + name + " Do Q\n";
            page.addPageContents(QPDFObjectHandle::newStream(pdf.get(), content), true);
        }
        return writePdf(*pdf, output.isEmpty() ? path : output);
    });
}

bool EncryptPrintOnly(const QString& path, const QString& userPassword, const QString& ownerPassword)
{
    if (ownerPassword.isEmpty())
        return false;
    return guarded([&] {
        auto pdf = openPdf(path);
        const std::string user = userPassword.toStdString();
        const std::string owner = ownerPassword.toStdString();
        return writePdf(*pdf, path, [&](QPDFWriter& w) {
            w.setR6EncryptionParameters(user.c_str(), owner.c_str(), false, false, false, false, false, false,
                                        qpdf_r3p_full, true);
        });
    });
}

} // namespace PdfLibModule

namespace {

// A page drawn by the renderer at the resolution; null when it cannot be.
QImage renderImage(QPdfDocument& doc, int page, int format, int dpi)
{
    using namespace PdfLib;
    if (dpi <= 0 || (format != Jpeg && format != Png && format != Html) || page < 1 || page > doc.pageCount())
        return {};
    const QSizeF points = doc.pagePointSize(page - 1);
    const QSize pixels(qRound(points.width() * dpi / 72.0), qRound(points.height() * dpi / 72.0));
    if (pixels.isEmpty())
        return {};
    return doc.render(page - 1, pixels);
}

// The file bytes of a drawn page. Needs no document, so it may run beside
// the drawing of the next page.
QByteArray encodePage(const QImage& drawn, int format)
{
    using namespace PdfLib;
    if (drawn.isNull())
        return {};
    // A page without a background is white on paper, also in JPEG.
    QImage picture(drawn.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter p(&picture);
        p.drawImage(0, 0, drawn);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, format == Jpeg ? "JPEG" : "PNG", format == Jpeg ? 90 : -1))
        return {};
    if (format != Html)
        return bytes;
    return QByteArrayLiteral("<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"></head>\r\n"
                             "<body style=\"margin:0\">\r\n<img alt=\"\" width=\"") +
           QByteArray::number(picture.width()) + QByteArrayLiteral("\" height=\"") +
           QByteArray::number(picture.height()) + QByteArrayLiteral("\" src=\"data:image/png;base64,") +
           bytes.toBase64() + QByteArrayLiteral("\">\r\n</body></html>\r\n");
}

} // namespace

namespace PdfLibModule {

QByteArray RenderPageBytes(const QString& path, int page, int format, int dpi)
{
    QPdfDocument doc;
    if (doc.load(path) != QPdfDocument::Error::None)
        return {};
    return encodePage(renderImage(doc, page, format, dpi), format);
}

bool RenderPages(const QString& path, int format, int dpi,
                 const std::function<bool(int page, int count, const QByteArray& bytes)>& strona)
{
    QPdfDocument doc;
    if (doc.load(path) != QPdfDocument::Error::None || doc.pageCount() <= 0)
        return false;
    const int n = doc.pageCount();
    // The renderer draws one page at a time; the previous page is encoded
    // meanwhile on a thread of its own and handed over in page order.
    std::future<QByteArray> poprzednia;
    for (int p = 1; p <= n; ++p) {
        QImage drawn = renderImage(doc, p, format, dpi);
        std::future<QByteArray> biezaca =
            std::async(std::launch::async, [drawn = std::move(drawn), format] { return encodePage(drawn, format); });
        if (poprzednia.valid() && !strona(p - 1, n, poprzednia.get()))
            return false; // the page being encoded is waited for and dropped
        poprzednia = std::move(biezaca);
    }
    return strona(n, n, poprzednia.get());
}

bool RenderPage(const QString& path, int page, int format, int dpi, const QString& output)
{
    const QByteArray bytes = RenderPageBytes(path, page, format, dpi);
    return !bytes.isEmpty() && saveBytes(bytes, output);
}

} // namespace PdfLibModule
