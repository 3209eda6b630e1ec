/*
 * Shows one web page in a modal window and lets no other address load there. PokazInformacje works
 * out the address, decides whether the window opens at all and runs it; FormActivate sends the
 * browser to that address, and WebBrowser1BeforeNavigate2 answers for it and for links clicked on
 * the page. An empty settings file name, kept in m_plikUstawien, marks a call that neither checks
 * the page first nor stores a dismissal.
 */
#include "shell/ui/TFormAktualizacja.h"

#include "foundation/ui/MessageWindows.h"
#include "program/UpdateCheck.h"
#include "shell/ui/PreviewBrowser.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormAktualizacja* FormAktualizacja = nullptr;

TFormAktualizacja::TFormAktualizacja(QWidget* parent)
    : ProgramDialog(parent)
{
    FormAktualizacja = this;
    setWindowTitle(tr("Informacja o aktualnej wersji programu"));
    WebBrowser1 = CreateBrowser(this, {});
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->SetHandler([this](const QUrl& u) { return WebBrowser1BeforeNavigate2(u); });
    CheckBoxPokaz = new QCheckBox(tr("Nie pokazuj tego okna ponownie"), this);
    CheckBoxPokaz->setObjectName(QStringLiteral("CheckBoxPokaz"));
    Button1 = new QPushButton(tr("Zamknij"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, &TFormAktualizacja::Button1Click);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(CheckBoxPokaz);
    bottom->addStretch(1);
    bottom->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WebBrowser1, 1);
    layout->addLayout(bottom);
    resize(900, 650);
}

void TFormAktualizacja::PokazInformacje(const QString& settingsFile, const QString& editionCode, const QString& version)
{
    m_plikUstawien = settingsFile;
    m_kodEdycji = editionCode;
    m_wersja = version;
    CheckBoxPokaz->setVisible(!settingsFile.isEmpty());
    // Cleared on each call, so a tick left from an earlier showing cannot dismiss this version.
    CheckBoxPokaz->setChecked(false);
    if (InformacjaOdrzucona(settingsFile, version))
        return;
    // Must be set before execModal: FormActivate loads this address and the browser's handler
    // compares against it.
    m_adres = AdresStronyInformacji(UpdateAddresses::Read(settingsFile), editionCode, version);
    // At start (a settings file given) the window waits for a page that
    // answers; from the Help menu it opens in any case.
    if (!settingsFile.isEmpty()) {
        const bool dostepna = pageAvailable ? pageAvailable(m_adres) : StronaInformacjiDostepna(m_adres);
        if (!dostepna)
            return;
    }
    orma::execModal(*this);
}

void TFormAktualizacja::FormActivate()
{
    if (m_adres.isValid())
        WebBrowser1->Navigate(m_adres);
}

bool TFormAktualizacja::WebBrowser1BeforeNavigate2(const QUrl& target)
{
    // The match is exact: an address that differs only in its query already counts as a link.
    if (target == m_adres)
        return true;
    // Every other address leaves the window, and only for the web or mail.
    if (DozwolonyLinkZewnetrzny(target)) {
        if (openExternal)
            openExternal(target);
        else
            QDesktopServices::openUrl(target);
    }
    return false;
}

void TFormAktualizacja::Button1Click()
{
    // Only this button stores the tick; closing the window another way leaves the version
    // undismissed.
    if (CheckBoxPokaz->isChecked() && !m_plikUstawien.isEmpty())
        ZapiszOdrzucenieInformacji(m_plikUstawien, m_wersja);
    accept();
}
