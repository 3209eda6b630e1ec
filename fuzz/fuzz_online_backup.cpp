// Arbitrary bytes as what the online backup service hands back. A first byte
// 'J' makes the rest a reply of the service: its status and message, the
// account's figures and files, and the list of copies made of their names
// read without a crash, the list in name order and numbered. Anything else is
// a downloaded copy file of either form: it opens only as a whole file (a
// failure leaves nothing), and what opens encrypts again and opens to itself.

#include "FuzzSupport.h"

#include "online/BackupCrypto.h"
#include "online/BackupOnline.h"
#include "online/Backuonlineapi.h"
#include "online/Http_manager.h"

#include <QBuffer>

#include <memory>

using orma::fuzz::check;
using namespace orma::online;

namespace {

const QString Haslo = QStringLiteral("hasło kopii");

void odpowiedz(const QByteArray& body)
{
    const QJsonObject json = ObiektJson(body);
    const QString status = TekstJson(json, QStringLiteral("status"));
    const QString msg = TekstJson(json, QStringLiteral("msg"));
    (void)TekstJson(json, QStringLiteral("token"));
    (void)BackupOnline::LastCopyAgeText(msg);
    if (json.isEmpty())
        check(status.isEmpty() && msg.isEmpty());

    BackupApiAccountInfo konto;
    BackupServiceFiles pliki;
    Backuonlineapi::BackupApiReadAccount(json, konto, pliki);
    for (int i = 0; i < pliki.Count(); ++i) {
        check(pliki.Contains(pliki.Files()[i].first));
        if (i > 0)
            check(QString::compare(pliki.Files()[i - 1].first, pliki.Files()[i].first, Qt::CaseInsensitive) <= 0);
    }
    BackupOnline okno;
    okno.databaseCode = QStringLiteral("KVS");
    okno.serviceFiles = pliki;
    okno.accountLoaded = true;
    okno.FillCopyList();
    check(okno.kopie.size() <= pliki.Count());
    for (int kolumna : {2, 3, 5, 4}) {
        okno.ListViewKopieColumnClick(kolumna);
        for (int i = 0; i < okno.kopie.size(); ++i) {
            check(okno.kopie[i].lp == QString::number(i + 1));
            check(!okno.kopie[i].nazwa.isEmpty());
            check(okno.kopie[i].nazwaUslugi.startsWith(QStringLiteral("KVS#")));
        }
    }
}

void plikKopii(QByteArray bytes)
{
    // The key derivation's cost is the header's: a damaged header may ask
    // for seconds of work per input, which tells nothing more of the reader.
    if (bytes.startsWith(NaglowekKopiiV2) && bytes.size() > 7 && static_cast<unsigned char>(bytes[7]) > 10)
        bytes[7] = char(10);
    static auto czytelnik = std::make_unique<SzyfrKopii>(Haslo);
    static int odczyty = 0;
    // Keys are kept by salt: a fresh reader now and then keeps the memory small.
    if (++odczyty % 512 == 0)
        czytelnik = std::make_unique<SzyfrKopii>(Haslo);
    QByteArray jawne;
    const WynikOdszyfrowania w = czytelnik->Odszyfruj(bytes, jawne);
    if (w != WynikOdszyfrowania::Odszyfrowany) {
        check(jawne.isEmpty());
        return;
    }
    SzyfrKopii pisarz(Haslo, 2);
    QByteArray kopia = jawne;
    QBuffer in(&kopia);
    in.open(QIODevice::ReadOnly);
    QByteArray ponownie;
    check(pisarz.Zaszyfruj(in, ponownie));
    QByteArray znowu;
    check(czytelnik->Odszyfruj(ponownie, znowu) == WynikOdszyfrowania::Odszyfrowany);
    check(znowu == jawne);
    check(czytelnik->Odszyfruj(SzyfrKopii::ZaszyfrujV1(jawne, Haslo), znowu) == WynikOdszyfrowania::Odszyfrowany);
    check(znowu == jawne);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    orma::fuzz::Process::get();
    const QByteArray bytes = orma::fuzz::bytesOf(data, size);
    if (bytes.startsWith('J'))
        odpowiedz(bytes.mid(1));
    else
        plikKopii(bytes);
    return 0;
}
