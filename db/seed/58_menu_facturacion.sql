-- Menu entry of the billing-run generation, in the billing module's
-- "Operaciones" pad; a right of its own (not open to every user).
-- Id_Linea is one more than the highest, as the menu editor numbers entries.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '03M0210', '03', 'M0210', 'E', 'Generación de Recibos Mensuales', ' Do Form frm_generar_facturacion', 0,
       'facturacion.ico', LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
