; Maximo de un vector de enteros con signo.
; Al terminar deja el maximo (93) en la palabra "maximo" y en R3.

        .data
vector: .word   12, -5, 93, 40, -7, 61
n:      .word   6               ; numero de elementos
cuatro: .word   4
uno:    .word   1
maximo: .word   0

        .text
_main:  lw      r1, n
        lw      r4, cuatro
        lw      r5, uno
        lw      r3, vector      ; r3: el mayor hasta ahora (el primero)
        add     r2, r4, r0      ; r2: desplazamiento del siguiente
        sub     r1, r1, r5      ; r1: elementos que quedan por mirar
bucle:  beqz    r1, fin
        lw      r6, vector(r2)
        slt     r7, r3, r6      ; r7 = 1 cuando r3 < r6
        beqz    r7, sigue
        add     r3, r6, r0      ; nuevo maximo
sigue:  add     r2, r2, r4
        sub     r1, r1, r5
        beqz    r0, bucle
fin:    sw      maximo, r3
        trap    0
