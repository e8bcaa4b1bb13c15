#pragma once
// A level around a long run of reads (the site, the statistics): outside a transaction every
// statement takes and drops the file's shared lock and checks the file again, so one level
// around them all shares one lock. It is begun only where no window holds a level, so it never
// counts towards their limit, and it is always committed, so whatever the run wrote stays as
// it would without it.
//
//     LivelloLettura livello(db);
//     ... the reads ...
//     livello.Conferma();   // an engine error reaches the caller
//
// A run left by an exception is committed when the object goes; an error of that commit is
// not raised again over the one already on its way.
namespace qvr {

class LeagueDb;

class LivelloLettura
{
public:
    explicit LivelloLettura(LeagueDb &db);
    ~LivelloLettura();
    LivelloLettura(const LivelloLettura &) = delete;
    LivelloLettura &operator=(const LivelloLettura &) = delete;

    void Conferma();

private:
    LeagueDb &m_db;
    bool m_aperto = false;
};

} // namespace qvr
