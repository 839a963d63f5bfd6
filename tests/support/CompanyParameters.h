#pragma once

#include <tuple>
#include <utility>

#include "data/ParametriSocietate.h"

namespace testsupport {

// The program's variables of the company parameters (data/ParametriSocietate.h) but the closed
// months' recordset.
inline auto companyParameterValues() {
    return std::tie(data::ContBanca, data::ContCasa, data::ContClienti, data::ContCreditori,
                    data::ContDebitori, data::ContCDifConv, data::ContVDifConv, data::ContFurnizori,
                    data::ContAvansTrezorerie, data::ContTVACumparare, data::ContTVAVanzare,
                    data::ContFurnizoriImobilizari, data::ContTVANeexigibila,
                    data::ContCheltuieliDifConversie, data::ContVenituriDifConversie,
                    data::ClasaCheltuieli, data::ClasaVenituri, data::DataInceputExercitiu,
                    data::DataSfarsitExercitiu, data::EsteSocietateCentru, data::AbatereAdmisa,
                    data::FaraCodSucursalaInNote, data::ProcentPenalizare, data::TipPlanConturi,
                    data::TipUtilizatorParam);
}

// The company parameters that the program keeps in its variables as they are when it is made,
// given back when it goes, so that what a test loads or sets there is not seen by the tests after
// it. The closed months' recordset is put aside meanwhile.
class KeptCompanyParameters {
public:
    KeptCompanyParameters()
        : values_(companyParameterValues()), closedMonths_(std::move(data::RsInchideri)) {}
    ~KeptCompanyParameters() {
        companyParameterValues() = values_;
        data::RsInchideri = std::move(closedMonths_);
    }
    KeptCompanyParameters(const KeptCompanyParameters&) = delete;
    KeptCompanyParameters& operator=(const KeptCompanyParameters&) = delete;

private:
    decltype(std::apply([](const auto&... v) { return std::make_tuple(v...); },
                        companyParameterValues())) values_;
    data::RecordsetPtr closedMonths_;
};

}  // namespace testsupport
