-- Menu entries of the billing windows, in the data-catalogue pad of the
-- billing module. Id_Linea is one more than the highest, as the menu editor
-- numbers entries.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '03M0106', '03', 'M0106', 'E', 'Ciclos de Facturación', ' Do Form frm_factcilclos_listado', 0, 'Catalogo.ico',
       LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
-- The billing concepts, and the amount update of the reconnection concept
-- (the one parameter FAC12 names).
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '03M0107', '03', 'M0107', 'E', 'Conceptos de Facturación', ' Do Form frm_conceptos_listado', 0, 'Catalogo.ico',
       LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '03M0109', '03', 'M0109', 'E', 'Actualización de Monto de Reposición', ' Do Form frm_configurar_concepto With ''0000000007''', 0,
       'Catalogo.ico', LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
