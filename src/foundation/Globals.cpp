/*
 * Gives the program-wide variables their single definition and the values they hold until
 * something sets them; a string with no initialiser starts out empty, so readers must allow for
 * that.
 */
#include "foundation/Globals.h"

QList<ZestawParametrow*> ListaZestawowParametrow;
QList<int> SzerokosciKolumnOsob;

bool gWersjaMobilna = false;
bool gTrybPrzypomnien = false;
QString gNazwaProgramuWSciezkach = QStringLiteral("kv");
int gRozmiarMiniaturHtml = 90;
QString gJednostkaCm = QStringLiteral(" cm");
bool gRysowanieWszystkichWPdf = false;
QString gFolderKolumn;
QString gFolderFiltrow;
QString gConfigFolder;
QString gDataFilePath;

QString EdytorPlik;
QString EdytorFolder;
QString EdytorTytul;
QString EdytorPlikHtml;
QString EdytorJezyk;
int EdytorRodzaj = 0;
bool EdytorBezZdjec = false;
