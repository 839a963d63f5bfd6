#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace platform::db {
class Connection;
}

namespace journal {

// One line of the journal Vu_LINII, one property per column but the last (TVAINC), and AddNota,
// which writes it. A new instance holds 0 in the numbers and empty texts; values stay from one
// AddNota to the next, so a caller writing several lines changes only what differs.
class cBLLNoteContabile {
public:
    // Inserts the line on `oConn`. With bUseNDI false the line starts a new note (the largest
    // NDI + 1); with true it joins the note held in NDI. NRLINIE becomes the note's largest line
    // + 1, Timp the current moment and DataScad DataInr + 1 calendar month (the month's last day
    // when the day does not exist), as the properties then read. Both numbers are read on
    // `oConn` inside the write transaction that inserts: the caller's, or one of its own around
    // reads and insert when the caller has none, so that two program instances never take one
    // number. The insert names the table's columns but the last, each matched to the property
    // of that name without regard to letter case; COD gets "LEI" when cod is empty, TERT Null
    // without a partner, CodSucursala Null when empty. Returns 0.
    // An error is raised again with its number and its description followed directly by
    // "Linia " and the step: 110 note number, 130 line number, 150 the table's columns, 210 a
    // column without a property (nothing is written), 270 the insert. Nothing is shown.
    short AddNota(platform::db::Connection& oConn, bool bUseNDI);

    long NDI() const { return ndi_; }
    void setNDI(long value) { ndi_ = value; }
    long NRLINIE() const { return nrLinie_; }  // set by AddNota
    const QString& Jurnal() const { return jurnal_; }
    void setJurnal(const QString& value) { jurnal_ = value; }
    const QDate& DataInr() const { return dataInr_; }
    void setDataInr(const QDate& value) { dataInr_ = value; }
    const QString& Cont() const { return cont_; }
    void setCont(const QString& value) { cont_ = value; }
    const QString& Expl() const { return expl_; }
    void setExpl(const QString& value) { expl_ = value; }
    // Rounded to two decimals, ties to the even digit.
    double Debit() const { return debit_; }
    void setDebit(double value);
    // Romanian number text ("1234,5"), stored rounded as Debit; read back as the stored
    // number's text. Text that is no number raises error 13.
    QString Credit() const;
    void setCredit(const QString& value);
    const QString& Doc() const { return doc_; }
    void setDoc(const QString& value) { doc_ = value; }
    const QString& Marca() const { return marca_; }
    void setMarca(const QString& value) { marca_ = value; }
    const QString& LitM() const { return litM_; }
    void setLitM(const QString& value) { litM_ = value; }
    const QString& CodBUG() const { return codBug_; }
    void setCodBUG(const QString& value) { codBug_ = value; }
    const QString& CodTREZO() const { return codTrezo_; }
    void setCodTREZO(const QString& value) { codTrezo_ = value; }
    // The currency; empty means lei. Assign it before Curs.
    const QString& cod() const { return cod_; }
    void setCod(const QString& value) { cod_ = value; }
    // Stores 0 when cod, as it is at the assignment, is empty, or is "LEI" and the rate 1.
    double Curs() const { return curs_; }
    void setCurs(double value);
    double DevDebit() const { return devDebit_; }
    void setDevDebit(double value) { devDebit_ = value; }
    double DevCredit() const { return devCredit_; }
    void setDevCredit(double value) { devCredit_ = value; }
    double Cantit() const { return cantit_; }
    void setCantit(double value) { cantit_ = value; }
    // The partner code; none for a line without partner.
    const std::optional<long>& Tert() const { return tert_; }
    void setTert(std::optional<long> value) { tert_ = value; }
    int TVA_LinRef() const { return tvaLinRef_; }
    void setTVA_LinRef(int value) { tvaLinRef_ = value; }
    int CodOper() const { return codOper_; }
    void setCodOper(int value) { codOper_ = value; }
    // A whole percent, 0 to 255; another value raises error 6.
    int CotaTVA() const { return cotaTva_; }
    void setCotaTVA(int value);
    const QString& Prov() const { return prov_; }
    void setProv(const QString& value) { prov_ = value; }
    const QString& CodCC() const { return codCc_; }
    void setCodCC(const QString& value) { codCc_ = value; }
    const QDate& DataScad() const { return dataScad_; }  // set by AddNota
    const QString& Utilizator() const { return utilizator_; }
    void setUtilizator(const QString& value) { utilizator_ = value; }
    const QDateTime& Timp() const { return timp_; }  // set by AddNota
    const QString& CodIE() const { return codIe_; }
    void setCodIE(const QString& value) { codIe_ = value; }
    const QString& CodSucursala() const { return codSucursala_; }
    void setCodSucursala(const QString& value) { codSucursala_ = value; }
    long ID_Formula() const { return idFormula_; }
    void setID_Formula(long value) { idFormula_ = value; }
    const QString& DocExplicatie() const { return docExplicatie_; }
    void setDocExplicatie(const QString& value) { docExplicatie_ = value; }
    const QString& TipDoc() const { return tipDoc_; }
    void setTipDoc(const QString& value) { tipDoc_ = value; }

private:
    long ndi_ = 0;
    long nrLinie_ = 0;
    QString jurnal_;
    QDate dataInr_;
    QString cont_;
    QString expl_;
    double debit_ = 0;
    double credit_ = 0;
    QString doc_;
    QString marca_;
    QString litM_;
    QString codBug_;
    QString codTrezo_;
    QString cod_;
    double curs_ = 0;
    double devDebit_ = 0;
    double devCredit_ = 0;
    double cantit_ = 0;
    std::optional<long> tert_;
    int tvaLinRef_ = 0;
    int codOper_ = 0;
    int cotaTva_ = 0;
    QString prov_;
    QString codCc_;
    QDate dataScad_;
    QString utilizator_;
    QDateTime timp_;
    QString codIe_;
    QString codSucursala_;
    long idFormula_ = 0;
    QString docExplicatie_;
    QString tipDoc_;
};

}  // namespace journal
