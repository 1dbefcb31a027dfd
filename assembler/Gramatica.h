#pragma once
// The generated LALR(1) parser of the assembly language.
class TParser;

// Parses the parser's open source with the grammar, running its actions:
// 0 when the source was accepted, 1 when the parse gave up (syntax errors
// it repaired do not count; the parser's error count tells them).
int ParseaFuente(TParser& p);
