#include "datafile/TDM.h"

#include "datafile/DaneDynamiczne.h"
#include "datafile/DataFileCollections.h"
#include "datafile/DataFileRecords.h"
#include "datafile/DatabaseSwap.h"
#include "datafile/DocumentParts.h"
#include "datafile/FreedMemory.h"
#include "datafile/MonografieRegistry.h"
#include "datafile/ParseTreeMemory.h"
#include "datafile/ZdjeciaOwners.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QSet>

#include <cerrno>
#include <memory>
#include <new>
#include <string>

using datafile::ReadContext;
using datafile::ReadFailure;

namespace {

constexpr int DomyslnyLicznikId = 11000; // the id counter of a root without "ID"
constexpr int IdWidokuDomyslnego = -100; // the stored default settings of new tree views

// Raises a flag of the database for the lifetime of the guard.
class FlagGuard
{
public:
    explicit FlagGuard(bool& flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    ~FlagGuard() { m_flag = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& m_flag;
};

// Streams the document into the file being written, in large pieces: the
// document never exists a second time as one buffer of the whole file.
class DeviceWriter : public pugi::xml_writer
{
public:
    explicit DeviceWriter(QIODevice& device)
        : m_device(device)
    {
        m_buffer.reserve(Capacity);
    }
    void write(const void* data, size_t size) override
    {
        if (m_buffer.size() + size > Capacity)
            Flush();
        if (size >= Capacity)
            put(static_cast<const char*>(data), size);
        else
            m_buffer.append(static_cast<const char*>(data), size);
    }
    // Writes what is buffered; false once any write has failed.
    bool Flush()
    {
        if (!m_buffer.empty())
            put(m_buffer.data(), m_buffer.size());
        m_buffer.clear();
        return m_ok;
    }

private:
    static constexpr size_t Capacity = size_t(1) << 20;
    void put(const char* data, size_t size)
    {
        if (!m_ok)
            return;
        const qint64 n = static_cast<qint64>(size);
        m_ok = m_device.write(data, n) == n;
    }
    QIODevice& m_device;
    std::string m_buffer;
    bool m_ok = true;
};

// Line and column (from 1) of a byte offset, for the messages of a file
// that is not well-formed.
QString placeInText(const QByteArray& bytes, qsizetype offset)
{
    offset = qBound<qsizetype>(0, offset, bytes.size());
    int line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < offset; ++i) {
        if (bytes.at(i) == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return GetTekstFormat2(datafile::texts::MiejsceWPliku, QString::number(line),
                           QString::number(offset - lineStart + 1));
}

// The encoding an XML declaration names, lower-cased; empty without one.
QByteArray declaredEncoding(const QByteArray& bytes)
{
    if (!bytes.startsWith("<?xml"))
        return {};
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0)
        return {};
    const QByteArray declaration = bytes.left(end);
    const qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return {};
    qsizetype i = declaration.indexOf('=', at);
    if (i < 0)
        return {};
    ++i;
    while (i < declaration.size() && (declaration.at(i) == ' ' || declaration.at(i) == '\t'))
        ++i;
    if (i >= declaration.size() || (declaration.at(i) != '"' && declaration.at(i) != '\''))
        return {};
    const char quote = declaration.at(i);
    const qsizetype close = declaration.indexOf(quote, i + 1);
    if (close < 0)
        return {};
    return declaration.mid(i + 1, close - i - 1).toLower();
}

// "Nie można wczytać pliku <path>!"
QString unreadable(const QString& plik)
{
    return GetTekst(datafile::texts::NieMoznaWczytac) + QDir::toNativeSeparators(plik) + QLatin1Char('!');
}

// "Błędna struktura pliku XML [<path>]"
QString notXml(const QString& plik)
{
    return GetTekst(datafile::texts::NieXml) + QDir::toNativeSeparators(plik) + QLatin1Char(']');
}

QString withoutExtension(const QString& path)
{
    return path.left(path.size() - datafile::PathExtension(path).size());
}

// Lets go of the records of the large lists of a discarded database on the
// freeing thread, in runs on the reader's threads: the many small blocks of
// 100,000 persons would keep the user waiting as long as the derived data. A
// record's freeing touches nothing but the record.
void freeLargeListsLater(KVBaza& baza)
{
    struct Records
    {
        std::vector<std::unique_ptr<TDaneOsoby>> osoby;
        std::vector<std::unique_ptr<TRodzina>> zwiazki;
        std::vector<std::unique_ptr<TZdarzenie>> zdarzenia;
        std::vector<std::unique_ptr<TZdjecie>> zdjecia;
        std::vector<std::unique_ptr<TZrodloOdwolanie>> odwolania;
    };
    auto r = std::make_shared<Records>(Records{baza.Osoby.TakeAll(), baza.Zwiazki.TakeAll(), baza.Zdarzenia.TakeAll(),
                                               baza.Zdjecia.TakeAll(), baza.Odwolania.TakeAll()});
    FreeLater([r] {
        const size_t total =
            r->osoby.size() + r->zwiazki.size() + r->zdarzenia.size() + r->zdjecia.size() + r->odwolania.size();
        const datafile::RunPlan plan = datafile::PlanRuns(total, true);
        datafile::RunParts(plan.runs, [&](size_t run) {
            // Run `run` covers positions Begin to End of the lists one after another.
            size_t from = plan.Begin(run);
            size_t to = plan.End(run);
            const auto release = [&from, &to](auto& list) {
                const size_t n = list.size();
                for (size_t i = from; i < std::min(to, n); ++i)
                    list[i].reset();
                from = from > n ? from - n : 0;
                to = to > n ? to - n : 0;
            };
            release(r->osoby);
            release(r->zwiazki);
            release(r->zdarzenia);
            release(r->zdjecia);
            release(r->odwolania);
        });
    });
}

} // namespace

TDM::TDM() = default;
TDM::~TDM() = default;

TDM& DataModule()
{
    static TDM dm;
    return dm;
}

// ---- loading ------------------------------------------------------------------------------

// The bytes of a data file as the parser takes them: a file that names a
// Central European code page in its declaration is turned into UTF-8 (the
// parser knows the Unicode forms and Latin-1 by itself). False with the
// reason when the file cannot be read.
bool TDM::ReadFileBytes(const QString& plik, QByteArray& bytes, int& encoding)
{
    QFile file(plik);
    if (!file.exists()) {
        LastError = GetTekst(datafile::texts::BrakPliku) + QDir::toNativeSeparators(plik) + QLatin1Char(']');
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        LastError = unreadable(plik);
        return false;
    }
    if (!datafile::ReadWholeFile(file, bytes)) {
        LastError = unreadable(plik);
        return false;
    }
    encoding = pugi::encoding_auto;
    const QByteArray declared = declaredEncoding(bytes);
    if (declared == "windows-1250" || declared == "cp1250") {
        bytes = DecodeWindows1250(bytes).toUtf8();
        encoding = pugi::encoding_utf8;
    } else if (declared == "iso-8859-2" || declared == "latin2") {
        bytes = DecodeIso88592(bytes).toUtf8();
        encoding = pugi::encoding_utf8;
    }
    return true;
}

bool TDM::ParseFile(const QString& plik, bool wCzesciach)
{
    int encoding = pugi::encoding_auto;
    if (!ReadFileBytes(plik, m_buffer, encoding))
        return false;
    // A large file in UTF-8 is read in parts: its large collections, each
    // parsed just before it is read. Below the size a whole parse is quick.
    const auto utf8 = [&] {
        if (encoding == pugi::encoding_utf8)
            return true;
        const QByteArray declared = declaredEncoding(m_buffer);
        return declared.isEmpty() || declared == "utf-8" || declared == "utf8";
    };
    if (wCzesciach && m_buffer.size() >= CzesciOd && utf8()) {
        const std::vector<std::string> large(datafile::ReadOrder.begin(), datafile::ReadOrder.end());
        m_parts = datafile::DocumentParts::Make(m_buffer.data(), static_cast<size_t>(m_buffer.size()), large,
                                                NajmniejszaCzesc);
        if (m_parts) {
            m_parts->StartFirst(large);
            return true;
        }
    }
    // Parsed in place: the document's texts point into the buffer, which
    // lives as long as the document.
    // The parse tree lives only while the records are read: its memory goes
    // back to the system when the document is released.
    const datafile::parse_tree_memory::ParseScope treeMemory;
    const pugi::xml_parse_result result =
        XMLDocument.load_buffer_inplace(m_buffer.data(), static_cast<size_t>(m_buffer.size()), pugi::parse_default,
                                        static_cast<pugi::xml_encoding>(encoding));
    if (!result) {
        // Parsing in place changed the bytes: the place is counted in a fresh copy.
        QByteArray original;
        ReadFileBytes(plik, original, encoding);
        LastError = notXml(plik) + QStringLiteral(" (") + placeInText(original, result.offset) + QLatin1Char(')');
        ReleaseDocument();
        return false;
    }
    return true;
}

void TDM::ReleaseDocument()
{
    m_parts.reset();
    XMLDocument.reset();
    m_buffer = QByteArray();
}

pugi::xml_node TDM::DocumentRoot() const
{
    const auto rootOf = [](const pugi::xml_node& document) {
        const pugi::xml_node root = document.child("BazaKV8");
        return root ? root : document.child("BazaKVKorvex");
    };
    if (m_parts) {
        const pugi::xml_node root = m_parts->Root();
        return root == rootOf(root.parent()) ? root : pugi::xml_node();
    }
    return rootOf(XMLDocument);
}

pugi::xml_node TDM::Child(const pugi::xml_node& root, const char* name)
{
    if (!m_parts)
        return root.child(name);
    static const std::vector<std::string> order(datafile::ReadOrder.begin(), datafile::ReadOrder.end());
    return m_parts->Child(name, order);
}

void TDM::ReleaseChild(const char* name)
{
    if (m_parts)
        m_parts->Release(name);
}

bool TDM::HasChild(const pugi::xml_node& root, const char* name) const
{
    return m_parts ? m_parts->Has(name) : static_cast<bool>(root.child(name));
}

bool TDM::WczytajBaze(KVBaza& baza, const QString& plik, bool przebuduj, QString* blad)
{
    FlagGuard loading(baza.Wczytywanie);
    LastError.clear();
    if (blad)
        blad->clear();
    IdsAssigned = false;
    NazwyPol = {};
    try {
        return Load(baza, plik, przebuduj, blad);
    } catch (const std::exception&) {
        // Memory ran out outside the reading of the records.
        ReleaseDocument();
        LastError = GetTekst(datafile::texts::BrakPamieciOdczyt);
        if (blad)
            *blad = LastError;
        return false;
    }
}

bool TDM::Load(KVBaza& baza, const QString& plik, bool przebuduj, QString* blad)
{
    WczesciachOstatnio = false;
    bool caly = false;
    const bool ok = LoadOnce(baza, plik, przebuduj, blad, true, caly);
    if (!caly)
        return ok;
    LastError.clear();
    if (blad)
        blad->clear();
    return LoadOnce(baza, plik, przebuduj, blad, false, caly);
}

bool TDM::LoadOnce(KVBaza& baza, const QString& plik, bool przebuduj, QString* blad, bool wCzesciach, bool& caly)
{
    if (!ParseFile(plik, wCzesciach)) {
        if (blad)
            *blad = LastError;
        return false;
    }

    const bool wCzesciachCzytany = m_parts != nullptr;
    // Read in parts, the file is taken or refused only once every part is
    // known to parse: a part with a fault makes the file be read again whole,
    // so that it is refused as the whole parse refuses it, with that message.
    // (Never left to the reading alone: a first-version file or a value that
    // ends the reading early would ask for no part, or not for every one.)
    const auto partsFault = [&] {
        if (!m_parts || m_parts->AllParse())
            return false;
        ReleaseDocument();
        caly = true;
        return true;
    };
    const pugi::xml_node root = DocumentRoot();
    if (!root) {
        if (partsFault())
            return false;
        // Well-formed, but not a family database.
        LastError = notXml(plik);
        if (blad)
            *blad = LastError;
        ReleaseDocument();
        return false;
    }

    // Read into a database of its own; the target takes it only when all of
    // the file was read.
    auto wczytana = std::make_unique<KVBaza>();
    CopyUseSettings(baza, *wczytana);
    wczytana->Data = baza.Data; // a header date the file does not give stays as it was
    ReadContext ctx(*wczytana);
    ctx.licznikZmian = gBaza && gBaza->LiczenieZmian ? gBaza : nullptr;
    datafile::UserFieldNames names;
    int version = 0;
    bool unreadContent = false; // a first-version file with records this program cannot read
    try {
        const pugi::xml_attribute id = root.attribute("ID");
        wczytana->ID = id ? datafile::RequireInt(root, "ID", id.value()) : DomyslnyLicznikId;
        const pugi::xml_attribute wersja = root.attribute("Wersja");
        version = wersja ? datafile::RequireInt(root, "Wersja", wersja.value()) : 1;
        wczytana->ToDoListOldVersionLoaded = static_cast<bool>(root.attribute("ToDoListOldVersionLoaded"));
        if (version == 1) {
            WczytajWersja1(ctx);
            // The program's own new empty file has no version either; only
            // one that holds something is worth a word.
            unreadContent = m_parts != nullptr;
            for (pugi::xml_node child = root.first_child(); child && !unreadContent; child = child.next_sibling())
                unreadContent = child.type() == pugi::node_element;
        } else if (version == 2)
            WczytajWersja2(ctx, root, plik, names);
        else
            throw ReadFailure{GetTekstFormat1(datafile::texts::NieznanaWersja, QString::number(version))};
    } catch (const datafile::DocumentParts::PartFailure&) {
        // The fault is reported as a whole parse reports it.
        ReleaseDocument();
        caly = true;
        return false;
    } catch (const ReadFailure& failure) {
        LastError = failure.message;
    } catch (const std::bad_alloc&) {
        LastError = GetTekst(datafile::texts::BrakPamieciOdczyt);
    } catch (const std::exception&) {
        LastError = unreadable(plik);
    }
    if (partsFault()) {
        LastError.clear();
        return false;
    }
    ReleaseDocument();
    if (!LastError.isEmpty()) {
        if (blad)
            *blad = LastError;
        return false;
    }

    // Records may carry ids above the root's counter; a new record must never
    // get an id one of them has.
    if (ctx.largestId > wczytana->ID)
        wczytana->ID = ctx.largestId;
    wczytana->NazwyPol = names;
    TakeLoadedContent(baza, *wczytana);
    freeLargeListsLater(*wczytana);
    NazwyPol = names;
    IdsAssigned = ctx.idsAssigned;
    WczesciachOstatnio = wCzesciachCzytany;
    if (przebuduj)
        RebuildDerivedData(baza, ctx.progress);
    // Opened, but nothing of what it holds could be read: the user is told
    // why the database is empty.
    if (unreadContent)
        orma::showMessage(GetTekst(datafile::texts::PierwszaWersja));
    return true;
}

void TDM::WczytajWersja1(ReadContext& ctx)
{
    // The first file version holds nothing this program reads.
    (void)ctx;
}

void TDM::WczytajWersja2(ReadContext& ctx, const pugi::xml_node& root, const QString& plik,
                         datafile::UserFieldNames& names)
{
    KVBaza& baza = ctx.baza;
    baza.PlikDanych = plik;
    names = datafile::ReadRoot(ctx, root);

    if (const pugi::xml_node historia = root.child("Historia"))
        datafile::ReadHistoria(ctx, historia);

    ctx.progress = OtworzPostep ? OtworzPostep() : nullptr;

    for (const char* name : datafile::ReadOrder) {
        const datafile::CollectionIo* collection = datafile::FindCollection(name);
        if (!collection || !collection->read)
            continue;
        if (const pugi::xml_node element = Child(root, name))
            collection->read(ctx, element);
        ReleaseChild(name);
    }
    datafile::AssignPlaceIds(ctx);

    // Final steps.
    if (baza.Historia.isEmpty()) {
        // Without a history of its own the family history is every event
        // that concerns no person or union.
        for (const auto& z : baza.Zdarzenia) {
            if (z->Dotyczy == TZdarzenie::DotyczyHistoria)
                baza.Historia.append(z->ID);
        }
    }
    datafile::PickDefaultPicturesOfEvents(baza);
    if (!HasChild(root, "Monografie"))
        WczytajMonografie(baza, plik);
    baza.ZmianyMonografii = false;
}

void TDM::WczytajMonografie(KVBaza& baza, const QString& plik)
{
    const QDir folder(withoutExtension(plik) + QStringLiteral("_monografie/"));
    if (!folder.exists())
        return;
    QSet<QString> pliki;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        pliki.insert(name);
    if (pliki.isEmpty())
        return;
    const auto register_ = [&](int id, int dotyczy) {
        if (pliki.contains(MonografiaFileName(id)))
            AddMonografia(baza, id, dotyczy, -1);
    };
    for (const auto& o : baza.Osoby)
        register_(o->Id, 1);
    for (const auto& r : baza.Zwiazki)
        register_(r->ID, 2);
    for (const auto& w : baza.Widoki) {
        if (w->ID != IdWidokuDomyslnego)
            register_(w->ID, 3);
    }
    for (int id : baza.Historia) {
        if (const TZdarzenie* z = baza.FindZdarzenie(id))
            register_(z->ID, 4);
    }
    for (const auto& m : baza.Miejsca)
        register_(m->ID, 5);
}

// ---- comments ---------------------------------------------------------------------------------

void TDM::ZapiszKomentarze(const KVCommentList& komentarze, pugi::xml_node& element)
{
    datafile::WriteComments(element, komentarze);
}

bool TDM::WczytajKomentarze(KVCommentList& komentarze, const pugi::xml_node& element, QString* blad)
{
    datafile::ElementAttributes attributes;
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
        attributes.Collect(a);
    attributes.Finish();
    try {
        datafile::ReadComments(komentarze, element, attributes);
    } catch (const ReadFailure& failure) {
        komentarze.Clear();
        if (blad)
            *blad = failure.message;
        return false;
    }
    return true;
}

void TDM::DodajKomentarz(KVCommentList& komentarze, const QString& nazwa, const QString& tekst)
{
    komentarze.Add(nazwa, tekst);
}

// ---- saving ------------------------------------------------------------------------------------

bool TDM::ZapiszBaze(KVBaza& baza, const QString& plik, bool eksport, bool przelinkowanie, bool idKartGrobow,
                     QString* blad)
{
    if (!Save(baza, plik, eksport, przelinkowanie, idKartGrobow, true, blad))
        return false;
    if (!przelinkowanie)
        baza.SetModified(false);
    return true;
}

bool TDM::ZapiszKopieRobocza(KVBaza& baza, const QString& plik, QString* blad)
{
    return Save(baza, plik, false, false, false, false, blad);
}

bool TDM::Save(KVBaza& baza, const QString& plik, bool eksport, bool przelinkowanie, bool idKartGrobow, bool trwale,
               QString* blad)
{
    FlagGuard saving(baza.Zapisywanie);
    LastError.clear();
    LastWarning.clear();
    if (blad)
        blad->clear();
    datafile::WriteContext ctx(baza, eksport, przelinkowanie, idKartGrobow);
    try {
        XMLDocument.reset();
        pugi::xml_node root = XMLDocument.append_child("BazaKVKorvex");
        datafile::WriteRoot(ctx, root);
        for (const datafile::CollectionIo& collection : datafile::Collections()) {
            pugi::xml_node element = root.append_child(collection.element);
            if (collection.write)
                collection.write(ctx, element);
        }
    } catch (const std::bad_alloc&) {
        LastError = GetTekst(datafile::texts::BrakPamieciZapis);
    } catch (const std::exception& e) {
        LastError = QString::fromLocal8Bit(e.what());
    }

    if (LastError.isEmpty()) {
        QString error;
        const auto write = [this, &ctx, &error](QIODevice& file) {
            try {
                DeviceWriter writer(file);
                // No declaration and no indentation: UTF-8 text as the document stands.
                ctx.WriteDocument(XMLDocument, writer);
                return writer.Flush();
            } catch (const std::bad_alloc&) {
                error = GetTekst(datafile::texts::BrakPamieciZapis);
            } catch (const std::exception& e) {
                error = QString::fromLocal8Bit(e.what());
            }
            return false;
        };
        FileWriteFailure failure;
        const bool saved =
            trwale ? WriteFileAtomically(plik, write, &error, &failure) : WriteTemporaryFile(plik, write, &error);
        if (!saved && trwale)
            LastError = GetTekstFormat1(datafile::texts::NieZapisanoPliku, QDir::toNativeSeparators(plik)) +
                        QStringLiteral("\n\n") + datafile::PowodBleduZapisu(failure, error);
        else if (!saved)
            LastError = error;
        else
            LastWarning = datafile::UwagaZapisuNietrwalego(failure);
    }
    ReleaseDocument();
    if (!LastError.isEmpty()) {
        if (blad)
            *blad = LastError;
        return false;
    }
    return true;
}

QString datafile::PowodBleduZapisu(const FileWriteFailure& failure, const QString& writerText)
{
    if (failure.step == FileWriteFailure::Step::None)
        return QString();
    if (failure.systemError == 0)
        return writerText;
    switch (failure.systemError) {
    case ENOSPC:
        return GetTekst(texts::BrakMiejsca);
    case EDQUOT:
        return GetTekst(texts::PrzekroczonyLimit);
    case EIO:
        return GetTekst(texts::BladUrzadzenia);
    case EROFS:
        return GetTekst(texts::TylkoDoOdczytu);
    case EACCES:
    case EPERM:
        return GetTekst(texts::BrakUprawnien);
    case ENOENT:
    case ENOTDIR:
        return GetTekst(texts::BrakKatalogu);
    case EFBIG:
        return GetTekst(texts::PlikZaDuzy);
    case EISDIR:
        return GetTekst(texts::NazwaKatalogu);
    default:
        return GetTekstFormat1(texts::BladSystemu, SystemErrorText(failure.systemError));
    }
}

QString datafile::UwagaZapisuNietrwalego(const FileWriteFailure& failure)
{
    if (!failure.writtenNotDurable())
        return QString();
    return GetTekstFormat1(texts::ZapisNietrwaly, QDir::toNativeSeparators(failure.path)) + QStringLiteral("\n\n") +
           PowodBleduZapisu(failure);
}
