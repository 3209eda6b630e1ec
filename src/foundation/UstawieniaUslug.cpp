#include "foundation/UstawieniaUslug.h"

#include <QCoreApplication>
#include <QDir>

QString KomunikatBrakuAdresuUslugi(const QString& klucz, const QString& wartosc, const QString& plikUstawien)
{
    const QString plik =
        plikUstawien.trimmed().isEmpty() ? QStringLiteral("kv8.ini") : QDir::toNativeSeparators(plikUstawien);
    const QString ustawienie =
        QCoreApplication::translate("UstawieniaUslug", "Ustawienie: %1 w sekcji [%2] pliku %3.")
            .arg(klucz, KluczeUslug::Sekcja, plik);
    if (wartosc.trimmed().isEmpty())
        return QCoreApplication::translate("UstawieniaUslug", "Adres usługi nie jest ustawiony.") +
               QLatin1Char('\n') + ustawienie;
    const QString niepoprawny = QCoreApplication::translate("UstawieniaUslug", "Adres usługi „%1” jest niepoprawny.");
    return niepoprawny.arg(wartosc.trimmed()) + QLatin1Char('\n') + ustawienie;
}
