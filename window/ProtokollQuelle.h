#pragma once

#include <memory>

#include "Ausgabe.h"

class TProtokoll;

// Shows a run's report in the output view: its lines are generated on demand
// from the solutions, so even a report of millions of lines costs no text.
class TProtokollQuelle : public TZeilenQuelle {
public:
    explicit TProtokollQuelle(std::shared_ptr<const TProtokoll> protokoll);
    qsizetype Zeilenzahl() const override;
    QString Zeile(qsizetype i) const override;

private:
    std::shared_ptr<const TProtokoll> protokoll_;
};
