#include "dashboard/UstawieniaMonitora.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

#include "foundation/GenTeksty.h"
#include "platform/AtomicFile.h"
#include "platform/IniFile.h"

// The texts of this file, translated under their own context.
class TekstyPrzypomnien
{
    Q_DECLARE_TR_FUNCTIONS(TekstyPrzypomnien)
};

namespace orma::przypomnienia {

namespace {

// The characters the Desktop Entry rules reserve in an Exec argument.
bool zastrzezony(QChar c)
{
    static const QString znaki = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return znaki.contains(c);
}

} // namespace

int OgraniczDni(int dni)
{
    return std::clamp(dni, 5, 30);
}

QString PlikAutostartu()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.config");
    return folder + QStringLiteral("/autostart/ormadesk-reminder.desktop");
}

QString CytujArgumentExec(const QString& argument)
{
    QString wynik;
    const bool cytuj = argument.isEmpty() || std::any_of(argument.begin(), argument.end(), zastrzezony);
    if (cytuj) {
        wynik += QLatin1Char('"');
        for (const QChar c : argument) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
                wynik += QLatin1Char('\\');
            wynik += c;
        }
        wynik += QLatin1Char('"');
    } else {
        wynik = argument;
    }
    // Field codes: a literal "%" is written twice.
    wynik.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // The value is a string of the entry, read with its own escapes before
    // the quoting rules apply.
    QString plik;
    for (const QChar c : wynik) {
        if (c == QLatin1Char('\\'))
            plik += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            plik += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            plik += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            plik += QStringLiteral("\\r");
        else
            plik += c;
    }
    return plik;
}

QString TekstWpisuAutostartu(const QString& program)
{
    // The program's path is always quoted: the launcher then never splits it.
    QString sciezka = CytujArgumentExec(program);
    if (!sciezka.startsWith(QLatin1Char('"'))) {
        sciezka = QLatin1Char('"') + sciezka + QLatin1Char('"');
    }
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=") +
           GetTekst(302) + QStringLiteral(" - ") + TekstyPrzypomnien::tr("przypomnienie o rocznicach") +
           QStringLiteral("\n"
                          "Comment=") +
           TekstyPrzypomnien::tr("Sprawdza przy logowaniu, czy w najbliższych dniach przypadają rocznice") +
           QStringLiteral("\n"
                          "Exec=") +
           sciezka +
           QStringLiteral(" checkCalendar\n"
                          "Terminal=false\n"
                          "NoDisplay=true\n") +
           QLatin1String(KluczWpisu) + QStringLiteral("=true\n");
}

bool JestNaszymWpisem(const QString& plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray klucz = QByteArray(KluczWpisu) + "=true";
    while (!f.atEnd())
        if (f.readLine().trimmed() == klucz)
            return true;
    return false;
}

bool UtworzSkrotAutostartu(const QString& program, const QString& plik, QString* blad)
{
    if (QFileInfo::exists(plik) && !JestNaszymWpisem(plik)) {
        if (blad)
            *blad = TekstyPrzypomnien::tr("plik o tej nazwie należy do innego programu");
        return false;
    }
    if (!QDir().mkpath(QFileInfo(plik).absolutePath())) {
        if (blad)
            *blad = TekstyPrzypomnien::tr("nie można utworzyć folderu %1")
                        .arg(QDir::toNativeSeparators(QFileInfo(plik).absolutePath()));
        return false;
    }
    QString powod;
    if (WriteFileAtomically(plik, TekstWpisuAutostartu(program).toUtf8(), &powod))
        return true;
    if (blad)
        *blad = powod;
    return false;
}

bool UsunSkrotAutostartu(const QString& plik, QString* blad)
{
    if (!QFileInfo::exists(plik) || !JestNaszymWpisem(plik))
        return true;
    if (QFile::remove(plik))
        return true;
    if (blad)
        *blad = TekstyPrzypomnien::tr("Nie można usunąć pliku: %1").arg(QDir::toNativeSeparators(plik));
    return false;
}

QString ZastosujUstawienia(const QString& plikUstawien, const UstawieniaMonitora& u, const QString& program,
                           const QString& plikWpisu)
{
    QStringList komunikat;
    QString blad;
    const bool zapisane = ZapiszUstawieniaMonitora(plikUstawien, u, &blad);
    if (!zapisane)
        komunikat << blad;
    if (u.Wlaczony) {
        komunikat << TekstyPrzypomnien::tr(
            "Przy każdym logowaniu do systemu program sprawdzi, czy w najbliższych dniach przypadają "
            "rocznice, i powiadomi o nich.");
        if (UtworzSkrotAutostartu(program, plikWpisu, &blad))
            komunikat << TekstyPrzypomnien::tr("Wpis uruchamiający przypomnienie zapisano w pliku:\n%1")
                             .arg(QDir::toNativeSeparators(plikWpisu));
        else
            komunikat << TekstyPrzypomnien::tr("Nie można zapisać wpisu uruchamiającego przypomnienie (%1): %2.")
                                 .arg(QDir::toNativeSeparators(plikWpisu), blad) +
                             (zapisane
                                  ? QStringLiteral("\n") +
                                        TekstyPrzypomnien::tr(
                                            "Ustawienia zostały zapisane, ale przypomnienie nie uruchomi się samo.")
                                  : QString());
    } else if (!UsunSkrotAutostartu(plikWpisu, &blad)) {
        komunikat << blad;
    }
    return komunikat.join(QStringLiteral("\n\n"));
}

} // namespace orma::przypomnienia
