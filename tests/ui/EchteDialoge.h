#pragma once

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

// Answers the real dialogs of the program with real input, one step per dialog in the order they
// appear: each step gets the dialog (or pop-up menu) in front once it is shown. A dialog that never
// appears, or one that a step cannot close, is closed by the watchdog and fails the test, so the
// test never blocks.
class EchteDialoge {
public:
    using Schritt = std::function<void(QWidget* dialog)>;

    explicit EchteDialoge(std::deque<Schritt> schritte, int wacheMs = 15000)
        : zSchritte(std::move(schritte)) {
        QObject::connect(&zTakt, &QTimer::timeout, [this] { Schauen(); });
        zTakt.start(20);
        zWache.setSingleShot(true);
        QObject::connect(&zWache, &QTimer::timeout, [this] { Aufgeben(); });
        zWache.start(wacheMs);
    }
    ~EchteDialoge() {
        if (!zSchritte.empty())
            ADD_FAILURE() << zSchritte.size() << " Dialog(e) nie erschienen";
    }
    EchteDialoge(const EchteDialoge&) = delete;
    EchteDialoge& operator=(const EchteDialoge&) = delete;

    static QWidget* ImVordergrund() {
        if (QWidget* menue = QApplication::activePopupWidget())
            return menue;
        return QApplication::activeModalWidget();
    }

private:
    void Schauen() {
        QWidget* vorn = ImVordergrund();
        if (!vorn || !vorn->isVisible() || vorn == zZuletzt || zSchritte.empty())
            return;
        zZuletzt = vorn;
        Schritt schritt = std::move(zSchritte.front());
        zSchritte.pop_front();
        // From an event of its own: a step that opens the next dialog blocks there, and the next
        // step must still be answered.
        QTimer::singleShot(0, vorn, [schritt = std::move(schritt), vorn] { schritt(vorn); });
    }

    void Aufgeben() {
        ADD_FAILURE() << "ein Dialog blieb offen oder erschien nicht";
        zSchritte.clear();
        zTakt.stop();
        for (int i = 0; i < 10 && ImVordergrund(); ++i) {
            QWidget* vorn = ImVordergrund();
            if (auto* menue = qobject_cast<QMenu*>(vorn))
                menue->close();
            else if (auto* dialog = qobject_cast<QDialog*>(vorn))
                dialog->reject();
            else
                vorn->close();
            QApplication::processEvents();
        }
    }

    std::deque<Schritt> zSchritte;
    QPointer<QWidget> zZuletzt;
    QTimer zTakt;
    QTimer zWache;
};
