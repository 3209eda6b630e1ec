/*
 * Builds the help window: a fixed HTML text, closed by one button, with a link to the portal's
 * page when its address passes the check. That same check is made twice, once when the link is
 * written into the text and again when a link is clicked. The clicked address goes to otworzAdres,
 * which the owner may replace.
 */
#include "publisher/ui/TFormPomoc.h"

#include "foundation/TextHelpers.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

TFormPomoc::TFormPomoc(const QUrl& portal, QWidget* parent)
    : ProgramDialog(parent)
{
    setWindowTitle(QStringLiteral("Pomoc do programu"));
    setPositionRule(PositionRule::OwnerCenter);
    Tekst = new QTextBrowser(this);
    Tekst->setObjectName(QStringLiteral("Tekst"));
    // With its own link opening on, the text browser would try to load the address in place of the
    // help; off, a click only sends anchorClicked, handled below.
    Tekst->setOpenLinks(false);
    Tekst->setHtml(TekstPomocy(portal));
    ButtonZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    ButtonZamknij->setObjectName(QStringLiteral("ButtonZamknij"));
    ButtonZamknij->setDefault(true);
    // The click handler reads this member at the moment of the click, so a function set after
    // construction is the one used. An empty function turns the links off.
    otworzAdres = [](const QUrl& url) { QDesktopServices::openUrl(url); };

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(ButtonZamknij);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Tekst);
    v->addLayout(przyciski);
    resize(560, 440);

    connect(ButtonZamknij, &QPushButton::clicked, this, &QDialog::accept);
    connect(Tekst, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (otworzAdres && AdresPortaluBezpieczny(url))
            otworzAdres(url);
    });
}

// An empty or unparsable address gives false, and so does one that carries a user name or password
// before the host.
bool TFormPomoc::AdresPortaluBezpieczny(const QUrl& adres)
{
    // The account is made on that page with a password: only an address
    // over https is shown as a link or opened, never one a network could
    // read or change on its way.
    return adres.isValid() && !adres.host().isEmpty() && adres.userInfo().isEmpty() &&
           adres.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

// When the address does not pass the check, the last sentence ends after the portal's name with a
// full stop and no link.
QString TFormPomoc::TekstPomocy(const QUrl& portal)
{
    QString t = QStringLiteral("Program publikuje dane programu Ormadel na portalu <B>Rodelia</B>.");
    t += QStringLiteral("<BR><BR>Procedura publikacji:<BR>"
                        "<UL>"
                        "<LI>wskaż plik z danymi;"
                        "<LI>wybierz zakres danych;"
                        "<LI>wskaż folder na pliki opisujące sekcje: strona główna, aktualności, linki i kontakt;"
                        "<LI>wcisńij przycisk <B>Dalej</B>;"
                        "<LI>wciśnij przycisk <B>Logowanie</B> i podaj nazwę oraz hasło do konta;"
                        "<LI>wcisnij przycisk <B>Wszystko</B>, aby przesłać wszystkie pliki;"
                        "<LI>wcisnij przycisk <B>Wybrany plik</B>, aby przesłać zaznaczony plik;"
                        "</LI>"
                        "<BR>Aby edytować zawartość strony głównej, wciśnij przycisk <B>Strona główna</B>."
                        "<BR>Aby edytować dane kontaktowe wcisśnij, przycisk <B>Dane kontaktowe</B>."
                        "<BR>Aby edytować zawartość strony z linkami wciśnij przycisk <B>Linki</B>."
                        "<BR>Aby zmienić zakres publikowanych danych, wciśnij przycisk <B>Wstecz</B>."
                        "<BR><BR>");
    t += QStringLiteral("Jeśli nie masz jeszcze konta, załóż je na portalu <B>Rodelia</B>");
    if (AdresPortaluBezpieczny(portal)) {
        const QString adres = portal.toString(QUrl::FullyEncoded);
        // Percent-encoding leaves characters such as an ampersand in a query as they are, so the
        // address is still escaped for HTML, both in the attribute and as visible text.
        t += QStringLiteral(": <A HREF=\"") + HtmlEscape(adres) + QStringLiteral("\">") + HtmlEscape(adres) +
             QStringLiteral("</A>");
    }
    t += QLatin1Char('.');
    return t;
}
