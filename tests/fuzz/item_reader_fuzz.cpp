// Feeds arbitrary bytes to the item reader: the first byte chooses the kinds of items asked
// for, the rest is the file. The reader must never crash, read out of bounds or loop.
#include <cstddef>
#include <cstdint>
#include <string>

#include "world/item_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t kinds = data[0];
    kisapomo::ItemReader in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1),
                            "fuzz.444");
    std::string text;
    double number = 0;
    float single = 0;
    int integer = 0;
    bool flag = false;
    kisapomo::Currency money;
    for (int i = 0; i < 4096 && in.ok(); ++i) {
        switch ((kinds >> (i % 8)) & 7) {
            case 0: in.text(text, "teksti"); break;
            case 1: in.number(number, "luku"); break;
            case 2: in.single(single, "luku"); break;
            case 3: in.integer(integer, "kokonaisluku"); break;
            case 4: in.currency(money, "raha"); break;
            case 5: in.flag(flag, "lippu"); break;
            case 6: in.count(integer, 20, "määrä"); break;
            default:
                if (in.finish()) return 0;
                break;
        }
    }
    if (!in.ok()) (void)in.error().message();
    // Whatever was read writes back into a file that reads again.
    kisapomo::ItemWriter out;
    out.text(text).number(number).single(single).integer(integer).currency(money).flag(flag);
    kisapomo::ItemReader again(out.str(), "again.444");
    if (!(again.text(text, "") && again.number(number, "") && again.single(single, "") &&
          again.integer(integer, "") && again.currency(money, "") && again.flag(flag, "") &&
          again.finish()))
        __builtin_trap();
    return 0;
}
