; Factorial de n por sumas repetidas (SubDLX no multiplica).
; Al terminar deja 5! = 120 en la palabra "resultado" y en R2.

        .data
n:         .word 5
uno:       .word 1
resultado: .word 0

        .text
_main:  lw      r1, n           ; r1: factor actual, de n hasta 1
        lw      r5, uno
        add     r2, r5, r0      ; r2: producto acumulado, empieza en 1
externo: beqz   r1, fin
        add     r3, r0, r0      ; r3 := r2 * r1, sumando r2 r1 veces
        add     r4, r1, r0      ; r4: sumas que faltan
interno: beqz   r4, siguiente
        add     r3, r3, r2
        sub     r4, r4, r5
        beqz    r0, interno
siguiente: add  r2, r3, r0
        sub     r1, r1, r5
        beqz    r0, externo
fin:    sw      resultado, r2
        trap    0
