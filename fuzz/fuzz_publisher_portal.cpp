// Arbitrary bytes as a reply of the portal's upload script: reading it never
// fails, an error reply gives no token and no limit, a token is the reply's
// first 39 characters and begins "TOKEN", and a row's state after a check or
// an upload is one of the states the list knows.

#include "FuzzSupport.h"

#include "publisher/ProtokolPortalu.h"

using orma::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString reply = QString::fromUtf8(orma::fuzz::bytesOf(data, size));

    QString message;
    const bool error = CzyBladOdpowiedzi(reply, &message);
    check(!error || !message.isEmpty());

    const OdpowiedzLogowania login = CzytajOdpowiedzLogowania(reply);
    check(login.blad == error && login.komunikat == message);
    if (login.blad)
        check(login.token.isEmpty() && !login.maksimumMB);
    if (!login.token.isEmpty())
        check(login.token.size() == 39 && login.token.startsWith(QLatin1String("TOKEN")) &&
              reply.startsWith(login.token));
    if (login.maksimumMB)
        check(reply.contains(QLatin1String("MAX_MB=[")) && reply.contains(QLatin1String("]MAX_MB")));

    for (const bool checking : {true, false}) {
        QString text;
        const QString state = StanPoOdpowiedzi(reply, checking, &text);
        check(state == StanPliku::Blad || state == StanPliku::Wyslano || state == StanPliku::Nowy);
        check(state != StanPliku::Blad || !text.isEmpty());
        if (!checking && state == StanPliku::Wyslano)
            check(reply.contains(QLatin1String("UPLOADED_OK")));
        if (state == StanPliku::Blad)
            check(error || !checking);
    }
    return 0;
}
