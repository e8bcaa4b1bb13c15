#pragma once
// The services of the other windows for a view measured alone: nothing opens, nothing is
// refreshed, no picture is shared.
#include "common/gui/VistaFinestra.h"

namespace qvr::bench {

class ServiziVisteMuti : public ServiziViste
{
public:
    VistaFinestra *ApriFinestraGiocatore(const std::optional<QString> &, std::optional<qint32>,
                                         std::optional<qint32>) override
    {
        return nullptr;
    }
    void AggiornaTutteLeFinestre() override {}
    void AggiornaVoceElenco(const VistaFinestra &, const QString &) override {}
    frmTemp *ImmaginiCondivise() override { return nullptr; }
};

} // namespace qvr::bench
