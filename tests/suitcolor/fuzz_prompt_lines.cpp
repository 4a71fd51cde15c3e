// Fuzz entry point for what can be typed at the suit colour tool: any bytes, typed
// one a frame into its line entry, with every finished line answered by its
// questions. Nothing may crash, and an accepted colour number is always 2 to 16.
#include <cstdint>
#include <cstdlib>

#include "platform/headless/null_graphics.h"
#include "platform/headless/scripted_input.h"
#include "suitcolor/line_entry.h"
#include "suitcolor/prompt_flow.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::headless::NullGraphics graphics;
  platform::headless::ScriptedInput input;
  suitcolor::LineEntry entry;
  suitcolor::PromptFlow flow;
  for (size_t i = 0; i < size; ++i) {
    input.TypeCode(data[i]);
    graphics.ForgetDrawing();
    const std::string line = entry.Update(graphics, input, 5, 35);
    if (line.empty()) continue;
    const suitcolor::FlowEvent event = flow.Take(line);
    if (event == suitcolor::FlowEvent::Exit || event == suitcolor::FlowEvent::Ready) flow = {};
    if (flow.step > suitcolor::Step::Number &&
        (flow.number < suitcolor::kFirstVariant || flow.number > suitcolor::kLastVariant)) {
      std::abort();
    }
    (void)suitcolor::ScreenOf(flow.step);
  }
  return 0;
}
