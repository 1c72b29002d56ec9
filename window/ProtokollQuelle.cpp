/*
 * Adapts a shared report to the output view, converting one line to QString per request.
 */
#include "ProtokollQuelle.h"

#include "Codepunkte.h"
#include "Protokoll.h"

TProtokollQuelle::TProtokollQuelle(std::shared_ptr<const TProtokoll> protokoll) : protokoll_(std::move(protokoll)) {}

qsizetype TProtokollQuelle::Zeilenzahl() const
{
    return static_cast<qsizetype>(protokoll_->ZeilenZahl());
}

QString TProtokollQuelle::Zeile(qsizetype i) const
{
    // Must come before the cast, which would turn -1 into a huge index.
    if (i < 0 || i >= Zeilenzahl())
        return {};
    return AusCodepunkten(protokoll_->Zeile(static_cast<std::size_t>(i)));
}
