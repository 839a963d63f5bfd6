#include <gtest/gtest.h>
#include <link.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

// An error is caught only where the unwinder finds the frame it passes through. It looks the
// frame up in the program's search table of frame descriptions: the last entry at or before
// the address. An entry whose description covers no bytes (GCC emits one for an empty function
// or an empty cold part of an optimised one) hides the function laid at the same address, and
// an error thrown through that function ends the process. Some linkers keep such entries; this
// program must be linked by one that leaves them out.

namespace {

// An empty function and, at the same address, one that catches what it throws: in a section of
// their own, in this order, and optimised whatever the file's own level.
[[gnu::section(".text.unwind_test"), gnu::used, gnu::noinline, gnu::no_reorder, gnu::optimize("O2"),
  gnu::no_sanitize("undefined")]] void
emptyFunction() {
    __builtin_unreachable();
}

[[gnu::section(".text.unwind_test"), gnu::noinline, gnu::no_reorder, gnu::optimize("O2")]] bool
throwsAndCatches(int n) {
    try {
        if (n > 0) throw std::runtime_error("caught");
    } catch (const std::runtime_error&) {
        return true;
    }
    return false;
}

const uint8_t* skipLeb(const uint8_t* p) {
    while (*p++ & 0x80) {
    }
    return p;
}

// The size of a value in the DWARF pointer encoding `enc`; 0 for one this reader does not know.
std::size_t encodedSize(uint8_t enc) {
    switch (enc & 0x0f) {
        case 0x00:  // absolute pointer
        case 0x04:
        case 0x0c:
            return 8;
        case 0x02:
        case 0x0a:
            return 2;
        case 0x03:
        case 0x0b:
            return 4;
        default:
            return 0;
    }
}

template <typename T>
T readAt(const uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The encoding of the addresses in the descriptions of a common entry ('R' of its augmentation).
uint8_t addressEncoding(const uint8_t* cie) {
    const uint8_t* p = cie + 8;  // length, id
    const uint8_t version = *p++;
    const char* augmentation = reinterpret_cast<const char*>(p);
    p += std::strlen(augmentation) + 1;
    p = skipLeb(skipLeb(p));                // code and data alignment
    p = version == 1 ? p + 1 : skipLeb(p);  // return address register
    if (augmentation[0] != 'z') return 0x00;
    p = skipLeb(p);
    for (const char* a = augmentation + 1; *a; ++a) {
        if (*a == 'R') return *p;
        if (*a == 'L')
            ++p;
        else if (*a == 'P')
            p += 1 + encodedSize(*p);
    }
    return 0x00;
}

struct Table {
    std::string problem;
    std::size_t entries = 0;
    std::vector<uintptr_t> emptyAt;  // entries whose description covers no bytes
};

int readMainProgram(dl_phdr_info* info, size_t, void* out) {
    auto& table = *static_cast<Table*>(out);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        if (info->dlpi_phdr[i].p_type != PT_GNU_EH_FRAME) continue;
        const auto* hdr =
            reinterpret_cast<const uint8_t*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
        // version, frame pointer encoding, count encoding (udata4), table encoding (datarel sdata4)
        if (hdr[0] != 1 || hdr[2] != 0x03 || hdr[3] != 0x3b || encodedSize(hdr[1]) != 4) {
            table.problem = "search table in an encoding this test does not read";
            return 1;
        }
        table.entries = readAt<uint32_t>(hdr + 8);
        const uint8_t* entry = hdr + 12;
        for (std::size_t n = 0; n < table.entries; ++n, entry += 8) {
            const uint8_t* fde = hdr + readAt<int32_t>(entry + 4);
            const uint8_t* cie = fde + 4 - readAt<uint32_t>(fde + 4);
            const uint8_t enc = addressEncoding(cie);
            const std::size_t size = encodedSize(enc);
            if (size == 0) {
                table.problem = "frame description in an encoding this test does not read";
                return 1;
            }
            const uint8_t* range = fde + 8 + size;
            const uint64_t bytes = size == 8   ? readAt<uint64_t>(range)
                                   : size == 4 ? readAt<uint32_t>(range)
                                               : readAt<uint16_t>(range);
            if (bytes == 0)
                table.emptyAt.push_back(reinterpret_cast<uintptr_t>(hdr + readAt<int32_t>(entry)));
        }
        return 1;
    }
    table.problem = "no search table";
    return 1;  // the first object is the program itself
}

TEST(UnwindTable, AnErrorThrownBesideAnEmptyFunctionIsCaught) { EXPECT_TRUE(throwsAndCatches(1)); }

TEST(UnwindTable, EveryEntryCoversItsFunction) {
    Table table;
    dl_iterate_phdr(readMainProgram, &table);
    ASSERT_EQ(table.problem, "");
    EXPECT_GT(table.entries, 100u);
    EXPECT_TRUE(table.emptyAt.empty())
        << table.emptyAt.size() << " entries cover no bytes, the first at 0x" << std::hex
        << table.emptyAt.front();
}

}  // namespace
