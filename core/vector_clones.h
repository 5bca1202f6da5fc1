// Marks a hot loop to be compiled twice on x86-64, for AVX2 and for the baseline, with
// the processor choosing at load time; elsewhere the loop is compiled once as usual.
#pragma once

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define TESSIVAR_VECTOR_CLONES [[gnu::target_clones("avx2", "default")]]
#else
#define TESSIVAR_VECTOR_CLONES
#endif
