/*
 * Reads the object id out of a monograph's file name and, once an editor has closed, brings the
 * database's register of monographs and the stored file hash up to date.
 */
#include "editors/MonografiaOpening.h"

#include "datafile/MonografieRegistry.h"
#include "foundation/FileHash.h"
#include "model/KVBaza.h"

int MonografiaObjectId(const QString& fileName)
{
    bool ok = false;
    const int id = fileName.left(fileName.size() - 4).toInt(&ok);
    return ok ? id : -1;
}

void PoZamknieciuMonografii(KVBaza& baza, int idObiektu, int rodzaj, bool prywatna, bool zapisano,
                            const QString& sciezkaPliku)
{
    if (HasMonografia(baza, idObiektu))
        SetMonografiaPrywatna(baza, idObiektu, prywatna);
    else if (zapisano)
        AddMonografia(baza, idObiektu, rodzaj, prywatna ? 1 : 0);
    if (!FindMonografia(baza, idObiektu))
        return;
    // Hashed only when registered, so a monograph opened and never saved costs no file reading.
    const QString hash = HashPliku(sciezkaPliku);
    if (hash.isEmpty())
        return;
    for (TMonografia& m : baza.Monografie)
        if (m.ID == idObiektu) {
            m.Hash = hash;
            break;
        }
}
