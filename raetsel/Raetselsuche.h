#pragma once

// The one entry by which the fronts solve a layout of paper: its own search
// where the layout has one, otherwise the engine.

#include <cstddef>
#include <cstdint>

#include "Rechnungssuche.h"
#include "Zahlenraetsel.h"

// The entries by which the fronts solve a layout (vorbereitet is
// RechnungVorbereiten of raetsel.Rechnung), each as the engine's function of the
// same name (Rechnungssuche.h) with the same solutions in the same order: by
// the layout's own search where it has one (DivisionSuchen, MultiplikationSuchen),
// otherwise by the engine.
//
// ZahlenraetselLoesen takes the engine for a limit (grenze > 0), whose "first
// ones found" are the engine's. ZahlenraetselDurchlaufen keeps at most a block's
// worth of solutions (blockBytes of digits) before it hands them on; a layout
// with more is left to the engine's streamed run, whose memory stays within a
// block. ZahlenraetselZaehlen counts without keeping any.
TRechnungsLoesungen ZahlenraetselLoesen(const TZahlenraetsel& raetsel, const TVorbereiteteRechnung& vorbereitet,
                                        std::size_t grenze = 0, const TRechnungsFortschritt& fortschritt = {});
TDurchlauf ZahlenraetselDurchlaufen(const TZahlenraetsel& raetsel, const TVorbereiteteRechnung& vorbereitet,
                                    const TLoesungsEmpfang& empfang, const TRechnungsFortschritt& fortschritt = {},
                                    std::size_t blockBytes = StromBlockBytes);
TDurchlauf ZahlenraetselZaehlen(const TZahlenraetsel& raetsel, const TVorbereiteteRechnung& vorbereitet,
                                std::uint64_t grenze = 0, const TZaehlFortschritt& fortschritt = {});
