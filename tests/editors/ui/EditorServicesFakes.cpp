/*
 * Installs, while the test program's statics are set up, editor services that choose their target
 * at each call: the fake in FakeEditorsServices, else the editors' own service, else a default
 * result. The installed functions hold only a field selector, so a window that copied them once
 * still follows fakes set or cleared later.
 */
#include "EditorServicesFakes.h"

#include "editors/ui/EditorsWiring.h"

namespace {

EditorsServices& wlasne()
{
    static EditorsServices uslugi = [] {
        EditorsServices u;
        UslugiWlasneEdytorow(u);
        return u;
    }();
    return uslugi;
}

template <class F>
struct Przez;

// The call of the fake set at the moment, else the editors' own, else
// nothing (a default result).
template <class R, class... A>
struct Przez<std::function<R(A...)>>
{
    template <class Pole>
    static std::function<R(A...)> przez(Pole pole)
    {
        return [pole](A... a) -> R {
            const auto& fake = pole(FakeEditorsServices());
            const auto& f = fake ? fake : pole(wlasne());
            if (!f)
                return R();
            return f(std::forward<A>(a)...);
        };
    }
};

// The selector has to return a reference to the field; F is that field's std::function type
// without const and reference, which is what the specialization above matches.
template <class Pole>
auto przez(Pole pole)
{
    using F = std::remove_cv_t<std::remove_reference_t<decltype(pole(std::declval<EditorsServices&>()))>>;
    return Przez<F>::przez(pole);
}

#define ORMA_PRZEZ(pole) u.pole = przez([](EditorsServices & s) -> auto& { return s.pole; })

// Only the side effect of the initializer matters. The value is not read, hence maybe_unused.
[[maybe_unused]] const bool zainstalowane = [] {
    EditorsServices u;
    ORMA_PRZEZ(wyborOsob.dodajNowaOsobe);
    ORMA_PRZEZ(wyborOsob.czyPrzegladarka);
    ORMA_PRZEZ(wyborOsob.czyEdytorOsobyWidoczny);
    ORMA_PRZEZ(miejsce.edytujMultimedia);
    ORMA_PRZEZ(kartaGrobu.wybierzOsobe);
    ORMA_PRZEZ(kartaGrobu.wybierzPlikZdjecia);
    ORMA_PRZEZ(kartaGrobu.edytujMultimedia);
    ORMA_PRZEZ(kartaGrobu.pokazZdjecie);
    ORMA_PRZEZ(zrodlo.edytujMultimedia);
    ORMA_PRZEZ(odwolanie.skanuj);
    ORMA_PRZEZ(zadania.edytujOsobe);
    ORMA_PRZEZ(zadania.edytujZwiazek);
    ORMA_PRZEZ(zadania.edytorOsobyOtwarty);
    ORMA_PRZEZ(zadania.edytorZwiazkuOtwarty);
    ORMA_PRZEZ(ceremonia.edytujMiejsce);
    ORMA_PRZEZ(formularzRodzinny.przegladarkaZdjec);
    ORMA_PRZEZ(formularzRodzinny.drukujFormularz);
    ORMA_PRZEZ(formularzRodzinny.ustawieniaWydruku);
    ORMA_PRZEZ(zwiazek.odswiezListeZwiazkow);
    UstawUslugiEdytorow(std::move(u));
    return true;
}();

#undef ORMA_PRZEZ

} // namespace
