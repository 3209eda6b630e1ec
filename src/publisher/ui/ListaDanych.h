#pragma once

#include "publisher/ListaPublikacji.h"
#include "publisher/ui/TFormPublikacja.h"

class QWidget;
struct UstawieniaUslug;

// The second step of the publishing program, after "Dalej  >>" prepared the
// publication: the publication file list window, shown modally. The login
// state (token, size limit, cookies) lasts for the whole run; the session
// takes the portal's host (once) and the time-out from the services given.
void PokazListeDanych(QWidget* parent, const ParametryListy& parametry, const UstawieniaUslug& uslugi);

// The run's portal session the window works with (its host a setting).
SesjaPortalu& SesjaOrmaweb();

// The main window's services in the program: "Dalej  >>" goes on to this
// window, the account asked by the program's login dialog.
PublicationWindowServices UslugiOknaPublikacji();
