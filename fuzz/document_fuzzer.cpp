// Arbitrary bytes as a document file, of either format. Loading must end with a result or
// EInOutError, never crash, hang or take more memory than the file holds; what it loaded
// must be a sound document, and sorting it must give what the literal exchange gives.
#include "engine/document/document.h"
#include "engine/start_up.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input_file.h"
#include "platform/exceptions.h"
#include "platform/message_service.h"
#include "tests/engine/literal_reference.h"

#include <algorithm>
#include <cstdint>

namespace {

using namespace vistrel;

class SilentMessages final : public MessageService {
public:
    int Show(const MessageRequest& request) override {
        return (request.buttons & mbOK) ? mrOk : mrCancel;
    }
};

} // namespace

// New documents take their defaults from the settings.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartUpEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SilentMessages messages;
    static FuzzInputFile input;
    SetMessageService(&messages);
    const std::string& name = input.Write(data, size);

    TVistrel document;
    try {
        document.LoadFromFile(name);
    } catch (const EInOutError&) {
        // an unreadable older-format file: the caller's to report
    }

    FuzzCheck(document.Position == -1, "position after loading");
    std::vector<int32_t> order = testing::OrderOf(document);
    std::sort(order.begin(), order.end());
    for (int32_t i = 0; i < document.Count(); ++i) {
        FuzzCheck(order[static_cast<size_t>(i)] == i, "order is no permutation");
    }

    if (document.Count() <= 32) {
        const TPicCompare compares[] = {TVistrel::CompareNameUp, TVistrel::CompareExtDown};
        for (const TPicCompare compare : compares) {
            TVistrel literal;
            for (int32_t i = 0; i < document.Count(); ++i) {
                literal.Add(*document.GetPicture(i));
            }
            TVistrel fast;
            for (int32_t i = 0; i < document.Count(); ++i) {
                fast.Add(*document.GetPicture(i));
            }
            testing::LiteralExchangeSort(literal, compare);
            fast.Sort(compare);
            for (int32_t i = 0; i < document.Count(); ++i) {
                FuzzCheck(*literal.GetPicture(i) == *fast.GetPicture(i), "sort differs");
            }
        }
    } else {
        document.Sort(TVistrel::CompareExtUp);
    }
    return 0;
}
