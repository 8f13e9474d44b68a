// The catalogue of the texts the screens show, in Portuguese, one context per form table. lupdate
// reads textos.cpp to keep the Linguist files of translations/ in step with it.
#pragma once

namespace vorta::widgets::i18n {

struct Context {
    const char* name;
    const char* const* texts;
    int count;
};

int contextCount();
const Context& context(int i);

} // namespace vorta::widgets::i18n
