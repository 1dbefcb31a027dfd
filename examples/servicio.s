; Servicio del sistema con trap 5 (DLXint): el manejador de trap 5 escribe
; en pantalla el caracter que recibe en R1, en la celda que guarda
; "cursor", con atributo 0x0F (blanco brillante), y avanza el cursor.
; El programa pone la direccion del manejador en el vector de trap 5
; (la palabra 0x14), apunta R14 a la cima de su pila, habilita las
; interrupciones (sti: sin ellas trap 5 no entra en el manejador) y
; escribe "Servicio 5" con un trap por caracter.
; Al terminar, la fila 0 de la pantalla muestra "Servicio 5", "llamadas"
; vale 10 y R14 vuelve a la cima de la pila.
; DLXint ejecuta la instruccion que sigue a un salto (hueco de retardo):
; tras cada salto va un add r0, r0, r0 que no hace nada.

        .data
cursor:   .word   0xFFFF8000        ; fila 0, columna 0
llamadas: .word   0
texto:    .asciiz "Servicio 5"

        .stack
        .space  64
cima:                               ; R14 empieza aqui; cada entrada apila 3 palabras

        .text
_main:  addi    r14, r0, cima
        addi    r1, r0, manejador
        sw      0x14(r0), r1        ; vector de trap 5
        sti
        addi    r2, r0, texto       ; r2: el caracter siguiente
bucle:  lbu     r1, 0(r2)
        beqz    r1, fin             ; el 0 final
        add     r0, r0, r0          ; hueco de retardo
        trap    5                   ; escribe el caracter de r1
        addi    r2, r2, 1
        j       bucle
        add     r0, r0, r0          ; hueco de retardo
fin:    trap    0

; Manejador de trap 5: entra con las interrupciones inhibidas, guarda en
; la pila los registros que usa y vuelve con iret.
manejador:
        swa     0(r14), r3          ; apila r3 y r4
        swa     0(r14), r4
        lw      r3, cursor
        addi    r4, r1, 0x0F00      ; atributo en el byte alto, caracter en el bajo
        sh      0(r3), r4
        addi    r3, r3, 2
        sw      cursor, r3
        lw      r3, llamadas
        addi    r3, r3, 1
        sw      llamadas, r3
        lwa     r4, 0(r14)          ; desapila r4 y r3
        lwa     r3, 0(r14)
        iret
