#pragma once

#include "ui/shell/Bildfenster.h"

#include <QTimer>

// Shown at every start before the configuration is read; closes after ten seconds or at a click.
class SplashScreen final : public Bildfenster {
    Q_OBJECT

public:
    static constexpr int Dauer = 10000;

    explicit SplashScreen(int dauerMs = Dauer);

    QTimer SchliessTimer;

protected:
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
