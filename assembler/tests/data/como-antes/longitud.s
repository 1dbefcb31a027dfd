; Longitud de una cadena terminada en 0.
; SubDLX solo lee palabras (lw), asi que cada caracter ocupa una
; palabra: la cadena es "Hola, DLX" en codigo ASCII.
; Al terminar deja la longitud (9) en la palabra "longitud" y en R3.

        .data
cadena:   .word 72, 111, 108, 97, 44, 32, 68, 76, 88, 0
cuatro:   .word 4
uno:      .word 1
longitud: .word 0

        .text
_main:  add     r2, r0, r0      ; r2: desplazamiento del caracter
        add     r3, r0, r0      ; r3: caracteres contados
        lw      r4, cuatro
        lw      r5, uno
bucle:  lw      r6, cadena(r2)
        beqz    r6, fin         ; el 0 final
        add     r3, r3, r5
        add     r2, r2, r4
        beqz    r0, bucle
fin:    sw      longitud, r3
        trap    0
