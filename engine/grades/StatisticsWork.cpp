#include "engine/grades/StatisticsWork.h"

#include "db/archive/ArchiveProgress.h"
#include "db/archive/GradeLists.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieATeams.h"
#include "db/core/LeagueDb.h"
#include "platform/dao/Dao.h"

namespace qvr {

namespace {

quint64 chiave(qint32 giocatore, int giornata) { return (quint64(quint32(giocatore)) << 16) | quint16(giornata); }

} // namespace

qint16 LavoroStatistiche::giornataDiRiferimento()
{
    const qint16 r = UltimaGiornataGiocata(m_db);
    return r == 0 ? qint16(1) : r;
}

void LavoroStatistiche::caricaSquadreEGiornate(bool conSpeciali, int ultima)
{
    QList<VoceSquadraDiA> lista;
    if (conSpeciali)
        ListaSquadreDiA(m_db, lista);
    else
        ListaSquadreSerieA(m_db, lista);
    // The archive's lists keep their element 0 empty.
    m_squadre = lista.mid(1);
    m_posizioneSquadra.clear();
    for (qsizetype i = 0; i < m_squadre.size(); ++i)
        if (!m_posizioneSquadra.contains(m_squadre[i].ID))
            m_posizioneSquadra.insert(m_squadre[i].ID, i);

    m_giocate = QList<bool>(qMax(ultima, 0) + 1, false);
    for (int m = 1; m <= ultima; ++m) {
        cGiornataDiA giornata;
        giornata.Giornata = quint8(m);
        LeggiGiornataDiA(m_db, giornata);
        m_giocate[m] = giornata.Giornata == m && giornata.Giocata;
    }
}

void LavoroStatistiche::avanza(BarraAvanzamento &barra)
{
    if (barra.valore < barra.massimo)
        barra.setValue(barra.valore + 1);
}

void LavoroStatistiche::giornateCasaFuori(qint32 idGiocatore, QList<qint16> &casa, QList<qint16> &fuori)
{
    m_posizioni.fill(0, 1001);
    ListaGiornateCasaFuoriGiocatore(m_db, idGiocatore, casa, fuori, m_posizioni);
}

std::optional<qsizetype> LavoroStatistiche::squadraDelGiocatore(qint32 idGiocatore, int giornata)
{
    if (!m_appartenenze) {
        m_appartenenze.emplace();
        dao::Recordset rs = m_db.archiveHandle().OpenRecordset(
            QStringLiteral("SELECT IDGiocatore, Giornata, IDSquadra FROM GiocaIn;"), dao::dbOpenForwardOnly);
        for (; !rs.Eof(); rs.MoveNext())
            m_appartenenze->insert(chiave(rs[0].Value().toInt(), rs[1].Value().toInt()), rs[2].Value().toInt());
        rs.Close();
    }
    const auto squadra = m_appartenenze->constFind(chiave(idGiocatore, giornata));
    if (squadra == m_appartenenze->constEnd())
        return std::nullopt;
    const auto posizione = m_posizioneSquadra.constFind(*squadra);
    if (posizione == m_posizioneSquadra.constEnd())
        return std::nullopt;
    return *posizione;
}

} // namespace qvr
