-- Menu entry of the printing of approved runs' receipts, in the billing
-- module's "Reportes" pad; a right of its own (not open to every user).
-- Id_Linea is one more than the highest, as the menu editor numbers entries.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '03M0301', '03', 'M0301', 'E', 'Impresión de Recibos Emitidos', ' Do Form frm_imprimir_recibos', 0,
       'Reportes.ico', LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
