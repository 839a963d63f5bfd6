#pragma once

#include <QString>
#include <array>

// The fields of the company parameters form: which column each control edits, its caption
// and, for the identity boxes, the most characters it accepts.
namespace shell {

// Where an identity box sits on tab "Societate".
enum class InfoPlace { Company, Hidden, RegisteredOffice, PlaceOfBusiness };

struct InfoField {
    const char* column;  // of Vu_Info
    int maxLength;
    const char* caption;
    InfoPlace place;
};

// The boxes Text1(0) to Text1(32), in this order.
inline constexpr int kInfoFieldCount = 33;
extern const std::array<InfoField, kInfoFieldCount> kInfoFields;

// Account pairs txtConfig(i) / cboCont(i) and class pairs txtClasa(i) / cboClasa(i).
enum class AccountPlace { Roots, HiddenRoots, ConversionDifference };

struct AccountField {
    const char* column;  // of vu_PAR
    const char* caption;
    AccountPlace place;
};

inline constexpr int kAccountCount = 18;
extern const std::array<AccountField, kAccountCount> kAccountFields;

struct ClassField {
    const char* column;  // of vu_PAR
    const char* caption;
};

inline constexpr int kClassCount = 5;
extern const std::array<ClassField, kClassCount> kClassFields;

// The six dates of tab "Exercitiu", in the order of the pickers DTPicker1(0) to DTPicker1(5).
enum ExerciseDate { StartN, EndN, StartN1, EndN1, StartEntry, EndEntry };
inline constexpr int kDateCount = 6;
extern const std::array<const char*, kDateCount> kDateColumns;

}  // namespace shell
