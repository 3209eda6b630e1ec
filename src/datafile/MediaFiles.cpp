/*
 * Copies a chosen file into the multimedia folder, deletes files there that no record needs, and
 * writes the pages of group photos. The tidying part turns both the paths stored in records and
 * the files found on disk into the same kind of lower-case keys, and keeps a file when one of its
 * keys matches. Deletion works on the list that the search returns, after the user has confirmed
 * it. The database is only read here.
 */
#include "datafile/MediaFiles.h"

#include "foundation/FileHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/MediaPaths.h"
#include "foundation/Messages.h"
#include "foundation/PictureHelpers.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

// The plain name counts as the first, so numbering starts at 2 and ends here.
constexpr int kNajwyzszyNumer = 30;
constexpr int kPlikowWPytaniu = 30; // files named in the confirmation; the rest are counted

bool sameFile(const QString& a, const QString& b)
{
    // canonicalFilePath is empty for a file that does not exist; without the check two missing
    // files would compare as the same.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

QString folderOf(const QString& path)
{
    // The result keeps its final slash so that a name can be appended directly: "/dane/rod/a.dat"
    // gives "/dane/rod/". A bare file name gives an empty text.
    const QString normal = NormalizePath(path);
    const qsizetype slash = normal.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : normal.left(slash + 1);
}

// The forms under which a path is compared: the clean absolute path and the
// real file behind links, both in lower case.
void addKeys(QSet<QString>& keys, const QString& absolutePath)
{
    // cleanPath works on the text alone and so serves missing files too, while a canonical path
    // exists only for a file on disk. A stored path whose file is gone therefore adds just the
    // first key.
    const QString clean = QDir::cleanPath(absolutePath);
    keys.insert(clean.toLower());
    const QString real = QFileInfo(clean).canonicalFilePath();
    if (!real.isEmpty())
        keys.insert(real.toLower());
}

// Every file a stored path may name (see FindUnusedPliki).
void addReference(QSet<QString>& keys, const QString& stored, const QStringList& bases)
{
    if (stored.isEmpty() || CzyAdresUrl(stored))
        return;
    QString path = stored;
    // The prefix is three characters long: "[#]foto/a.jpg" goes on as "foto/a.jpg" and is then
    // tried below the bases like other relative paths.
    if (path.startsWith(QLatin1String("[#]")))
        path = TrimBlanksAndControls(path.mid(3));
    path = NormalizePath(path);
    if (path.isEmpty())
        return;
    if (QDir::isAbsolutePath(path)) {
        addKeys(keys, path);
        return;
    }
    // A relative path does not tell which folder it was meant for, so keys are made for every
    // candidate folder and a file in any of them is kept. The bases end with a slash, hence the
    // plain joining.
    for (const QString& base : bases)
        addKeys(keys, base + path);
    addKeys(keys, QFileInfo(path).absoluteFilePath());
}

QSet<QString> referencedKeys(const KVBaza& baza, const QStringList& bases)
{
    QSet<QString> keys;
    for (const auto& zdjecie : baza.Zdjecia)
        addReference(keys, zdjecie->GetFilePath(true), bases);
    for (const auto& zg : baza.ZdjeciaGrupowe)
        addReference(keys, zg->GetPlik(true), bases);
    for (const auto& odwolanie : baza.Odwolania) {
        addReference(keys, odwolanie->GetPlik(1, true), bases);
        addReference(keys, odwolanie->GetPlik(2, true), bases);
    }
    return keys;
}

// The data files of the database: the data file itself and its monographs.
struct DataFiles
{
    QSet<QString> keys;
    QString monographFolder; // lower case, ends with "/"; empty when there is no data file
};

DataFiles dataFilesOf(const KVBaza& baza)
{
    DataFiles files;
    for (const QString& plik : {baza.PlikDanych, gDataFilePath}) {
        const QString path = NormalizePath(plik);
        if (path.isEmpty())
            continue;
        const QString absolute = QFileInfo(path).absoluteFilePath();
        addKeys(files.keys, absolute);
        const QString name = FileNameOf(absolute);
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        // For "/dane/rodzina.dat" the folder is "/dane/rodzina_monografie/". The lower case
        // matches the keys made by addKeys, and the final slash keeps a neighbour such as
        // "rodzina_monografie2" from passing the prefix test.
        const QString base = folderOf(absolute) + (dot < 0 ? name : name.left(dot));
        files.monographFolder = QDir::cleanPath(base + QStringLiteral("_monografie")).toLower() + QLatin1Char('/');
    }
    return files;
}

// The keys of the file (see addKeys).
QSet<QString> keysOf(const QString& file)
{
    QSet<QString> own;
    addKeys(own, file);
    return own;
}

bool isReferenced(const QSet<QString>& own, const QSet<QString>& keys)
{
    // One common key is enough: a file reached through a link matches by its real path even when
    // the two spellings differ.
    return std::any_of(own.cbegin(), own.cend(), [&keys](const QString& k) { return keys.contains(k); });
}

bool isDataFile(const QSet<QString>& own, const DataFiles& data)
{
    return std::any_of(own.cbegin(), own.cend(), [&data](const QString& k) {
        // Every text starts with the empty text, so without the isEmpty test all files would count
        // as data files when no data file is known, and nothing would be listed.
        return data.keys.contains(k) || (!data.monographFolder.isEmpty() && k.startsWith(data.monographFolder));
    });
}

QString confirmationText(const QString& folder, const QStringList& files)
{
    QString text = QCoreApplication::translate("MediaFiles", "Z folderu %1 zostaną usunięte pliki (%2):\n\n")
                       .arg(folder)
                       .arg(files.size());
    // With 45 files, 30 are named and the closing line counts the other 15.
    const int shown = std::min<int>(kPlikowWPytaniu, static_cast<int>(files.size()));
    for (int i = 0; i < shown; ++i) {
        const QString& f = files[i];
        text += (f.startsWith(folder) ? f.mid(folder.size()) : f) + QLatin1Char('\n');
    }
    if (files.size() > shown)
        text += QCoreApplication::translate("MediaFiles", "... i %1 innych\n").arg(files.size() - shown);
    text += QCoreApplication::translate("MediaFiles", "\nCzy usunąć te pliki?");
    return text;
}

} // namespace

QString AddPlikMultimedialny(const QString& zrodlo, bool plasko, int rodzaj, int tryb, const QString& folder,
                             const QString& nowaNazwa, bool pokazBlad)
{
    if (gWersjaMobilna && rodzaj != -1)
        return MakeMediaPathRelative(zrodlo, plasko, nowaNazwa, rodzaj);

    const QString katalog = tryb == -1 ? UstawieniaGlobalne::PictureFolder : folder;
    const int sposob = tryb == -1 ? UstawieniaGlobalne::PictureType : tryb;
    // Stands before the question of mode 2, so the user is not asked about a copy into a folder
    // that does not exist. Returning the source is no failure: the record then points at the
    // original file.
    if (sposob == 1 || zrodlo.isEmpty() || katalog.isEmpty() || !QFileInfo(NormalizePath(katalog)).isDir())
        return zrodlo;
    if (sposob == 2) {
        const QString pytanie =
            zrodlo + QStringLiteral("\n\n") + GetTekst(268) + QStringLiteral(" [") + katalog + QLatin1Char(']');
        if (orma::askYesNo(pytanie, orma::questionCaption()) != orma::Button::Yes)
            return zrodlo;
    }

    const auto fail = [&]() {
        if (pokazBlad)
            orma::showMessage(GetTekst(267) + katalog + QStringLiteral(" [") + zrodlo + QLatin1Char(']'));
        return QString();
    };

    const QString source = NormalizePath(zrodlo);
    const QString base = IncludeTrailingSlash(NormalizePath(katalog));
    const QString name = nowaNazwa.isEmpty() ? FileNameOf(source) : nowaNazwa + FileExtensionOf(FileNameOf(source));
    if (!IsPlainFileName(name))
        return fail();

    // A file chosen from the multimedia folder itself is its own copy.
    if (sameFile(source, base + name))
        return QDir::cleanPath(QFileInfo(source).absoluteFilePath());

    // The loop stops at a free name or at a file with the same content. If "foto.jpg" holds
    // another picture, n = 2 gives the next candidate, and so on; when number 30 is taken by
    // different content too, n reaches 31 and the search gives up.
    QString candidate = base + name.toLower();
    for (int n = 2; QFileInfo::exists(candidate) && !SameFileContent(source, candidate); ++n) {
        if (n > kNajwyzszyNumer)
            return QString();
        candidate = base + NumberedFileName(name, n);
    }
    // A candidate that exists at this point has the same content as the source, so it is reused
    // without copying.
    if (!QFileInfo::exists(candidate))
        CopyFileTo(source, candidate, false);
    // Success is judged by the file being there, not by a result of the copy call.
    return QFileInfo::exists(candidate) ? candidate : fail();
}

QStringList FindUnusedPliki(const KVBaza& baza, const QString& folder, bool tylkoNieuzywane)
{
    const QString root = IncludeTrailingSlash(NormalizePath(folder));
    if (root.isEmpty() || !QFileInfo(root).isDir())
        return {};

    // The iterator returns paths that begin with the folder it was given, so an absolute, clean
    // root makes them comparable with the keys and lets the confirmation cut the root off.
    const QString absoluteRoot = IncludeTrailingSlash(QDir::cleanPath(QFileInfo(root).absoluteFilePath()));
    QStringList bases{absoluteRoot};
    if (!UstawieniaGlobalne::PictureFolder.isEmpty())
        bases.append(IncludeTrailingSlash(NormalizePath(UstawieniaGlobalne::PictureFolder)));
    for (const QString& plik : {baza.PlikDanych, gDataFilePath}) {
        if (!plik.isEmpty())
            bases.append(folderOf(QFileInfo(NormalizePath(plik)).absoluteFilePath()));
    }

    // Collecting the keys asks the file system about every stored path, so it is skipped when
    // references do not matter.
    const QSet<QString> keys = tylkoNieuzywane ? referencedKeys(baza, bases) : QSet<QString>();
    const DataFiles data = dataFilesOf(baza);

    QStringList files;
    // Hidden and system files are listed as well. Without FollowSymlinks the iterator does not
    // descend into linked folders, so files behind such links stay out of the list.
    QDirIterator it(absoluteRoot, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QSet<QString> own = keysOf(file);
        // The data file test applies in both modes: even a request for all files leaves out the
        // open database and its monographs.
        if (isDataFile(own, data) || (tylkoNieuzywane && isReferenced(own, keys)))
            continue;
        files.append(file);
    }
    // The order in which a folder is read is not fixed; sorting keeps the files of the question in
    // a stable order.
    std::sort(files.begin(), files.end());
    return files;
}

int DeleteUnusedPliki(const KVBaza& baza, const QString& folder, bool tylkoNieuzywane)
{
    const QString root = IncludeTrailingSlash(NormalizePath(folder));
    if (root.isEmpty() || !QFileInfo(root).isDir())
        return 0;
    // The same list serves the question and the deletion, so no file is removed that was not
    // counted in the question.
    const QStringList files = FindUnusedPliki(baza, root, tylkoNieuzywane);
    int deleted = 0;
    if (!files.isEmpty()) {
        const QString absoluteRoot = IncludeTrailingSlash(QDir::cleanPath(QFileInfo(root).absoluteFilePath()));
        if (!orma::askTakNie(confirmationText(absoluteRoot, files)))
            return 0;
        for (const QString& file : files) {
            if (QFile::remove(file))
                ++deleted;
        }
    }
    // Reached also when no file was found, so empty subfolders are tidied without a question;
    // answering no returns earlier and leaves them.
    RemoveSubfolders(root);
    return deleted;
}

QString BuildZdjeciaGrupoweHtml(const KVBaza& baza, const QString& szablon, int szerokosc, const QString& folder,
                                const GroupPhotoPageBuilder& stronaZdjecia)
{
    const QString base = IncludeTrailingSlash(NormalizePath(folder));
    QString html = QStringLiteral("<center><table class=\"tabLista\" width=\"700px\">");
    int n = 0;
    int komorek = 0;
    for (const auto& zdjecie : baza.ZdjeciaGrupowe) {
        // Counted before the visibility test, so page numbers follow the position in the list:
        // with the second of three photos hidden, the pages are zg_1.html and zg_3.html.
        ++n;
        if (!zdjecie->Widoczne)
            continue;
        // These paths stay relative because they also serve as links in the table; the folder is
        // put in front only for writing. The table thus has to be shown from a page in that
        // folder.
        const QString obraz = QStringLiteral("zg/zg_%1.jpg").arg(zdjecie->ID).toLower();
        const QString strona = QStringLiteral("zg/zg_%1.html").arg(n);
        ObrocZdjecie(false, zdjecie->GetPlik(false), RotateNone, base + obraz);
        const QString stronaHtml = stronaZdjecia ? stronaZdjecia(*zdjecie, szablon, szerokosc) : QString();
        WriteTextFile(stronaHtml, base + strona, false);

        // The count of visible cells, not n, decides the rows, so hidden photos leave no gaps.
        // Three cells open rows at counts 0 and 2; the first closes at 2, the second after the
        // loop.
        if (komorek % 2 == 0)
            html += QStringLiteral("<tr>");
        html += QStringLiteral("<td width=\"350\" align=\"center\">");
        html += QStringLiteral("<a href=\"") + strona + QStringLiteral("\">");
        html += QStringLiteral("<img class=\"zdjecieZg\" width=\"100\" src=\"") + obraz + QStringLiteral("\">");
        html += QStringLiteral("</a>");
        html += QStringLiteral("<p style=\"padding-top:3px;padding-left:5px;font-family:tahoma;font-size:8pt\" "
                               "align=\"left\" valign=\"top\"><b>");
        html += QStringLiteral("<a href=\"") + strona + QStringLiteral("\">") + TextToHtml(zdjecie->Nazwa) +
                QStringLiteral("</a>");
        html += QStringLiteral("</b><BR><BR>") + TextToHtml(zdjecie->Opis) + QStringLiteral(" </p>");
        ++komorek;
        if (komorek % 2 == 0)
            html += QStringLiteral("</tr>");
    }
    if (komorek % 2 == 1)
        html += QStringLiteral("</tr>");
    html += QStringLiteral("</table></center>");
    return html;
}
