#include "posting/TransferRoundTrip.h"

namespace {

using namespace transfertest;

// Notes typed at random in every window.
class TransferProperty : public TransferRoundTrip {
protected:
    // What a row pays of an open amount: all of it, a part, all but a ban (within the
    // tolerance), or more.
    static double suma(std::mt19937& g, double deschis) {
        switch (g() % 4) {
            case 0:
                return laBan(deschis);
            case 1:
                return laBan(deschis * 0.4);
            case 2:
                return laBan(deschis - 0.01);
            default:
                return laBan(deschis + 3);
        }
    }

    // A statement in lei, EUR or USD (at the day's rate or one typed near it): rows that pay a
    // document as the list offers it, a bank fee, a row typed on the exchange-difference account.
    long extras(std::mt19937& g, const QDate& zi) {
        const QString cod = moneda(g);
        const bool lei = cod == QLatin1String("LEI");
        const double cursDoc = lei ? 0.0 : curs(cod, zi, static_cast<int>(g() % 3) - 1);
        const bank::MonedaDocument moneda = bank::monedaDocument(lei, cod, cursDoc);
        std::vector<QString> folosite;
        const int randuri = 1 + static_cast<int>(g() % 3);
        for (int nr = 1; nr <= randuri; ++nr) {
            const Document& d = documente[g() % documente.size()];
            const bank::ReferinteListate lista =
                bank::FillListRefSuma(db, d.tert, d.cont, moneda, zi, parametri.radacini);
            const bank::ReferintaDeschisa* r = nullptr;
            for (const bank::ReferintaDeschisa& l : lista.randuri)
                if (l.marca == d.marca && l.soldAzi > 0 &&
                    std::find(folosite.begin(), folosite.end(), d.marca) == folosite.end())
                    r = &l;
            if (r) {
                folosite.push_back(d.marca);
                const double s = suma(g, r->soldAzi);
                rand(QStringLiteral("vu_Banca"), nr, d.cont, d.tert, d.marca, d.client ? 0.0 : s,
                     d.client ? s : 0.0, QStringLiteral("CC2"));
            } else {
                rand(QStringLiteral("vu_Banca"), nr,
                     g() % 3 ? QStringLiteral("627") : QStringLiteral("665"), Variant::null(),
                     Variant::null(), 1.25 * nr, 0, QStringLiteral("CC3"));
            }
        }
        return posteazaBanca(QStringLiteral("B%1").arg(++numar), cod, cursDoc, zi);
    }

    // A cash document in lei, EUR or USD: rows that pay a document as the list offers it, an
    // expense with its VAT line, a row typed on the exchange-difference account.
    long casa(std::mt19937& g, const QDate& zi) {
        const QString cod = moneda(g);
        const bool lei = cod == QLatin1String("LEI");
        const double cursDoc = lei ? 0.0 : curs(cod, zi);
        std::vector<QString> folosite;
        const int randuri = 1 + static_cast<int>(g() % 3);
        for (int nr = 1; nr <= randuri; ++nr) {
            const Document& d = documente[g() % documente.size()];
            const cash::ReferinteDeschise lista = cash::FillListRefSuma(
                db, d.cont, static_cast<long long>(d.tert), lei, cod, parametri.radacini);
            const cash::ReferintaListata* r = nullptr;
            for (const cash::ReferintaListata& l : lista.randuri)
                if (l.marca == d.marca && Variant(l.suma).toDouble() > 0 &&
                    std::find(folosite.begin(), folosite.end(), d.marca) == folosite.end())
                    r = &l;
            if (r) {
                folosite.push_back(d.marca);
                const double s = suma(g, Variant(r->suma).toDouble());
                rand(QStringLiteral("vu_Casa"), nr, d.cont, d.tert, d.marca, d.client ? 0.0 : s,
                     d.client ? s : 0.0, QStringLiteral("CC2"));
            } else if (g() % 2) {
                rand(QStringLiteral("vu_Casa"), nr, QStringLiteral("628"), Variant::null(),
                     Variant::null(), 10.0 * nr, 0, QStringLiteral("CC3"), 19);
                rand(QStringLiteral("vu_Casa"), nr, QStringLiteral("4426"), Variant::null(),
                     Variant::null(), 1.9 * nr, 0, QString());
            } else {
                rand(QStringLiteral("vu_Casa"), nr, QStringLiteral("665"), Variant::null(),
                     Variant::null(), 0.75 * nr, 0, QString());
            }
        }
        return posteazaCasa(QStringLiteral("C%1").arg(++numar), cod, cursDoc, zi);
    }

    // A voucher paying a document through the bank: in its money as the list offers it, or a
    // currency document in lei at the day's rate, its difference typed or not.
    long diverse(std::mt19937& g, const QDate& zi) {
        const Document& d = documente[g() % documente.size()];
        const bool lei = !d.valuta() || g() % 2;
        double platit = 0;   // in the voucher's money
        double valoare = 0;  // what the document's line takes
        if (d.valuta() == !lei) {
            std::optional<platform::db::Recordset> lista = vouchers::referinteDeschise(
                db, d.cont, static_cast<long long>(d.tert), lei, d.cod, parametri.radacini);
            for (; lista && !lista->eof(); lista->moveNext())
                if (lista->value(0).textOrEmpty() == d.marca) platit = lista->value(2).toDouble();
            platit = valoare = suma(g, platit);
        } else {
            // A currency in lei: the day's value; with the difference typed, the line its book
            // value.
            auto v =
                db.query(QStringLiteral("SELECT total(CREDIT - DEBIT), total(DEVCREDIT - "
                                        "DEVDEBIT) FROM Vu_LINII WHERE TERT = ? AND MARCA = ?"),
                         {static_cast<long long>(d.tert), d.marca});
            const double semn = d.client ? -1 : 1;
            const double leiDeschis = semn * v.value(0).toDouble();
            platit = laBan(semn * v.value(1).toDouble() * curs(d.cod, zi));
            valoare = g() % 2 ? laBan(leiDeschis) : platit;
        }
        if (platit <= 0 || valoare <= 0) return 0;
        const QString banca = lei ? QStringLiteral("5121") : QStringLiteral("5124");
        rand(QStringLiteral("vu_Div"), 1, d.cont, d.tert, d.marca, d.client ? 0.0 : valoare,
             d.client ? valoare : 0.0, QString());
        rand(QStringLiteral("vu_Div"), 2, banca, Variant::null(), Variant::null(),
             d.client ? platit : 0.0, d.client ? 0.0 : platit, QString());
        const double diferenta = laBan(d.client ? valoare - platit : platit - valoare);
        if (diferenta != 0)
            rand(QStringLiteral("vu_Div"), 3,
                 diferenta > 0 ? QStringLiteral("665") : QStringLiteral("765"), Variant::null(),
                 Variant::null(), diferenta > 0 ? diferenta : 0.0, diferenta > 0 ? 0.0 : -diferenta,
                 QString());
        return posteazaDiverse(QStringLiteral("D%1").arg(++numar),
                               lei ? QStringLiteral("LEI") : d.cod, lei ? 0.0 : curs(d.cod, zi),
                               zi);
    }
};

// Notes of every window, in lei, EUR and USD, paying documents in their money or another, in
// full, in part, within the tolerance and beyond, their differences typed or not: each moved
// back and posted again, from any of its lines, as soon as it is written.
TEST_F(TransferProperty, EveryNotePostedAgainAsItWas) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        std::mt19937 g(seed);
        db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
        documente.clear();
        QDate zi = kMartie;
        for (int pas = 0; pas < 30; ++pas) {
            zi = zi.addDays(pas % 2);
            const std::function<long(std::mt19937&, const QDate&)> scrieri[] = {
                [this](std::mt19937& r, const QDate& z) { return factura(r, z); },
                [this](std::mt19937& r, const QDate& z) { return extras(r, z); },
                [this](std::mt19937& r, const QDate& z) { return casa(r, z); },
                [this](std::mt19937& r, const QDate& z) { return diverse(r, z); }};
            const unsigned fel = documente.size() < 3 ? 0 : g() % 4;
            SCOPED_TRACE(testing::Message() << "step " << pas << ", kind " << fel);
            long ndi = 0;
            try {
                ndi = scrieri[fel](g, zi);
            } catch (const platform::Error& e) {
                FAIL() << "posting: " << e.description().toStdString();
            }
            if (ndi == 0) continue;
            const QStringList scrisa = stare();
            const int linii =
                db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE NDI = ?"), {ndi})
                    .toInt();
            try {
                transferaSiSalveaza(ndi, 1 + static_cast<int>(g() % linii));
            } catch (const platform::Error& e) {
                FAIL() << "again: " << e.description().toStdString();
            }
            if (HasFatalFailure()) return;
            ASSERT_EQ(diferente(stare(), scrisa), QStringList());
        }
    }
}

}  // namespace
