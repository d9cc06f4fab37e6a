#include "ui/shell/Fehlerbehandlung.h"
#include "ui/SkriptDialoge.h"

#include <QPushButton>
#include <QTest>
#include <functional>
#include <stdexcept>

namespace {

struct EigenerFehler {};

// A button whose click handler fails with whatever it is given.
class WerfenderKnopf : public QPushButton {
public:
    explicit WerfenderKnopf(std::function<void()> werfen) : zWerfen(std::move(werfen)) {
        connect(this, &QPushButton::clicked, this, [this] { zWerfen(); });
    }

private:
    std::function<void()> zWerfen;
};

struct Fall {
    const char* name;
    std::function<void()> werfen;
    const char* typ;
};

class Fehlerbehandlung : public testing::TestWithParam<Fall> {};

TEST_P(Fehlerbehandlung, EinFehlerImHandlerWirdGemeldetUndDasProgrammLaeuftWeiter) {
    SkriptDialoge dialoge;
    int klicks = 0;
    WerfenderKnopf knopf([&] {
        ++klicks;
        GetParam().werfen();
    });
    knopf.show();

    QTest::mouseClick(&knopf, Qt::LeftButton);
    ASSERT_EQ(dialoge.Warnungen().size(), 1);
    EXPECT_EQ(dialoge.Warnungen().at(0), QStringLiteral("Ein unbekannter Fehler ist aufgetreten.\n(") +
                                             QString::fromUtf8(GetParam().typ) + QStringLiteral(")"));

    // Still running: the next click is handled again.
    QTest::mouseClick(&knopf, Qt::LeftButton);
    EXPECT_EQ(klicks, 2);
    EXPECT_EQ(dialoge.Warnungen().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Typen, Fehlerbehandlung,
    testing::Values(Fall{"Standard", [] { throw std::out_of_range("x"); }, "std::out_of_range"},
                    // The dynamic type counts, not the base it was caught by.
                    Fall{"Eigener", [] { throw EigenerFehler{}; }, "(anonymous namespace)::EigenerFehler"},
                    Fall{"KeineKlasse", [] { throw 42; }, "int"}),
    [](const testing::TestParamInfo<Fall>& fall) { return std::string(fall.param.name); });

TEST(FehlerTyp, NenntDenTypHinterEinerBasisklasse) {
    std::exception_ptr fehler;
    try {
        throw std::invalid_argument("x");
    } catch (const std::exception&) {
        fehler = std::current_exception();
    }
    EXPECT_EQ(FehlerTyp(fehler), QStringLiteral("std::invalid_argument"));
}

} // namespace
