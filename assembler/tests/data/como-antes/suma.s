; Suma de los elementos de un vector.
; Al terminar deja la suma (150) en la palabra "suma" y en R3.
; SubDLX no tiene inmediatos: las constantes se leen de memoria.

        .data
vector: .word   10, 20, 30, 40, 50
n:      .word   5               ; numero de elementos
cuatro: .word   4
uno:    .word   1
suma:   .word   0

        .text
_main:  lw      r1, n           ; r1: elementos que quedan
        lw      r4, cuatro
        lw      r5, uno
        add     r2, r0, r0      ; r2: desplazamiento dentro del vector
        add     r3, r0, r0      ; r3: suma parcial
bucle:  beqz    r1, fin
        lw      r6, vector(r2)
        add     r3, r3, r6
        add     r2, r2, r4
        sub     r1, r1, r5
        beqz    r0, bucle       ; salto incondicional
fin:    sw      suma, r3
        trap    0
